/*
 * Tells listeners which procedure was entered. Create fills in the type pointer, handlers read it,
 * and Clear drops it without deleting, since the event does not own the type.
 */
#pragma once

#include "framework/core/base/type.h"
#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

namespace Loomkit {

// Fired (queued) whenever a procedure is entered.
class EnterProcedureEventArg final : public GameEventArgs {
public:
    static int EventId() { return EventIdGenerator::Of<EnterProcedureEventArg>(); }
    static EnterProcedureEventArg* Create(const Type* procedureType);

    // Gives the class-wide id to code that holds just the base type.
    int Id() const override { return EventId(); }
    const Type* ProcedureType() const { return m_ProcedureType; }
    void Clear() override { m_ProcedureType = nullptr; }

private:
    const Type* m_ProcedureType = nullptr;
};

}  // namespace Loomkit
