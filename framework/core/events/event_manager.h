#pragma once

#include "framework/core/base/loomkit_module.h"
#include "framework/core/events/event_pool.h"
#include "framework/core/events/i_event_manager.h"

namespace Loomkit {

// The event module (priority 7, stepped first): one event pool over GameEventArgs that
// allows events without handlers and several handlers per id, but no duplicates.
class EventManager final : public LoomkitModule, public IEventManager {
public:
    EventManager();

    int Priority() const override { return 7; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int EventHandlerCount() const override;
    int EventCount() override;
    int Count(int id) const override;
    bool Check(int id, const GameEventHandler& handler) const override;
    void Subscribe(int id, const GameEventHandler& handler) override;
    void Unsubscribe(int id, const GameEventHandler& handler) override;
    void SetDefaultHandler(const GameEventHandler& handler) override;
    void Fire(void* sender, GameEventArgs* e) override;
    void FireNow(void* sender, GameEventArgs* e) override;

private:
    EventPool<GameEventArgs> m_EventPool;
};

}  // namespace Loomkit
