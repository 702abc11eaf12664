/*
 * Forwards the event module's calls to one event pool, which holds the handlers, the queue and the
 * default handler. Events passed to Fire wait there until Update delivers them, while FireNow
 * delivers inside the call.
 */
#include "framework/core/events/event_manager.h"

namespace Loomkit {

// AllowDuplicateHandler is left out, so subscribing an equal handler twice to one id throws, while
// an event that finds no handler just goes back to the reference pool.
EventManager::EventManager()
    : m_EventPool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler) {}

void EventManager::Update(float elapseSeconds, float realElapseSeconds) {
    m_EventPool.Update(elapseSeconds, realElapseSeconds);
}

void EventManager::Shutdown() { m_EventPool.Shutdown(); }

int EventManager::EventHandlerCount() const { return m_EventPool.EventHandlerCount(); }

int EventManager::EventCount() { return m_EventPool.EventCount(); }

int EventManager::Count(int id) const { return m_EventPool.Count(id); }

bool EventManager::Check(int id, const GameEventHandler& handler) const {
    return m_EventPool.Check(id, handler);
}

void EventManager::Subscribe(int id, const GameEventHandler& handler) {
    m_EventPool.Subscribe(id, handler);
}

void EventManager::Unsubscribe(int id, const GameEventHandler& handler) {
    m_EventPool.Unsubscribe(id, handler);
}

void EventManager::SetDefaultHandler(const GameEventHandler& handler) {
    m_EventPool.SetDefaultHandler(handler);
}

void EventManager::Fire(void* sender, GameEventArgs* e) { m_EventPool.Fire(sender, e); }

void EventManager::FireNow(void* sender, GameEventArgs* e) { m_EventPool.FireNow(sender, e); }

}  // namespace Loomkit
