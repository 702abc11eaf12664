#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// A guide event has finished; the sender is its GameEventInfo. Events waiting for it start.
class GameEventFinishEventArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<GameEventFinishEventArg>(); }
    int Id() const override { return EventId(); }

    static GameEventFinishEventArg* Create(int gameEventID);

    int GameEventID() const { return m_GameEventID; }

    void Clear() override { m_GameEventID = 0; }

private:
    int m_GameEventID = 0;
};
