#pragma once

#include <string>

#include "framework/core/base/type.h"
#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"
#include "framework/core/fsm/variable.h"

namespace Loomkit {

// Asks the current procedure to change to ProcedureType, optionally storing DataValue in
// the procedure machine's data under DataName first. The event owns DataValue until a
// handler takes it; one that nobody took goes back to the pool with the event.
class ChangeProcedureEventArg final : public GameEventArgs {
public:
    static int EventId() { return EventIdGenerator::Of<ChangeProcedureEventArg>(); }
    static ChangeProcedureEventArg* Create(const Type* procedureType);
    static ChangeProcedureEventArg* Create(const Type* procedureType, std::string dataName,
                                           Variable* dataValue);

    int Id() const override { return EventId(); }
    const Type* ProcedureType() const { return m_ProcedureType; }
    const std::string& DataName() const { return m_DataName; }
    Variable* DataValue() const { return m_DataValue; }
    // Hands DataValue over to the caller.
    Variable* TakeDataValue();
    void Clear() override;

private:
    const Type* m_ProcedureType = nullptr;
    std::string m_DataName;
    Variable* m_DataValue = nullptr;
};

}  // namespace Loomkit
