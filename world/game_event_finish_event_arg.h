#pragma once

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/game_event_args.h"

// A guide event has finished. The sender is its GameEventInfo, which a world change may have
// released (and the pool handed to another world) before the event arrives, so listeners match
// the world and the event ID carried here, never the sender. Events waiting for it start.
class GameEventFinishEventArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<GameEventFinishEventArg>(); }
    int Id() const override { return EventId(); }

    static GameEventFinishEventArg* Create(int worldID, int gameEventID);

    // The world whose record finished.
    int WorldID() const { return m_WorldID; }
    int GameEventID() const { return m_GameEventID; }
    bool Is(int worldID, int gameEventID) const {
        return m_WorldID == worldID && m_GameEventID == gameEventID;
    }

    void Clear() override {
        m_WorldID = 0;
        m_GameEventID = 0;
    }

private:
    int m_WorldID = 0;
    int m_GameEventID = 0;
};
