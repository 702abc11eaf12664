#pragma once

#include "framework/core/events/event_handler.h"
#include "framework/core/events/game_event_args.h"

namespace Loomkit {

using GameEventHandler = EventHandler<GameEventArgs>;

// The event module: handlers per event id, queued and immediate delivery.
class IEventManager {
public:
    virtual ~IEventManager() = default;

    virtual int EventHandlerCount() const = 0;
    // Queued events waiting for the next event step.
    virtual int EventCount() = 0;
    virtual int Count(int id) const = 0;
    virtual bool Check(int id, const GameEventHandler& handler) const = 0;
    virtual void Subscribe(int id, const GameEventHandler& handler) = 0;
    virtual void Unsubscribe(int id, const GameEventHandler& handler) = 0;
    virtual void SetDefaultHandler(const GameEventHandler& handler) = 0;
    // Queues e for the next event step. The arguments go back to the pool after delivery.
    virtual void Fire(void* sender, GameEventArgs* e) = 0;
    // Delivers e inside the call. The arguments go back to the pool after delivery.
    virtual void FireNow(void* sender, GameEventArgs* e) = 0;
};

}  // namespace Loomkit
