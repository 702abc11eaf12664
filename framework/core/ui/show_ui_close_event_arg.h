/*
 * Event carrying the name of a closed form, with one id shared by the whole class.
 */
#pragma once

#include <string>

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

namespace Loomkit {

// Fired when a form closes.
class ShowUICloseEventArg final : public GameEventArgs {
public:
    static int EventId() { return EventIdGenerator::Of<ShowUICloseEventArg>(); }
    static ShowUICloseEventArg* Create(std::string closeUIName);

    int Id() const override { return EventId(); }
    const std::string& CloseUIName() const { return m_CloseUIName; }
    // Drops the name so that a reused object does not carry the previous one; references from
    // CloseUIName() then read empty.
    void Clear() override { m_CloseUIName.clear(); }

private:
    std::string m_CloseUIName;
};

}  // namespace Loomkit
