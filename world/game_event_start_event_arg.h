/*
 * Carries the number of a guide event that has just started. Subscribers and the event itself
 * obtain their type ID from the same static method.
 */
#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// A guide event has started; the sender is its GameEventInfo.
class GameEventStartEventArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<GameEventStartEventArg>(); }
    int Id() const override { return EventId(); }

    static GameEventStartEventArg* Create(int gameEventID);

    int GameEventID() const { return m_GameEventID; }

    // Zero marks an unfilled event.
    void Clear() override { m_GameEventID = 0; }

private:
    int m_GameEventID = 0;
};
