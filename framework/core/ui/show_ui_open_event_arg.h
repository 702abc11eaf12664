/*
 * Event carrying the name of an opened form, with one id shared by the whole class.
 */
#pragma once

#include <string>

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

namespace Loomkit {

// Fired when a form opens.
class ShowUIOpenEventArg final : public GameEventArgs {
public:
    static int EventId() { return EventIdGenerator::Of<ShowUIOpenEventArg>(); }
    static ShowUIOpenEventArg* Create(std::string openUIName);

    int Id() const override { return EventId(); }
    const std::string& OpenUIName() const { return m_OpenUIName; }
    // Drops the name so that a reused object does not carry the previous one; references from
    // OpenUIName() then read empty.
    void Clear() override { m_OpenUIName.clear(); }

private:
    std::string m_OpenUIName;
};

}  // namespace Loomkit
