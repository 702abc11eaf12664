#include "framework/core/events/event_subscriber.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

EventSubscriber* EventSubscriber::Create(void* owner) {
    EventSubscriber* subscriber = ReferencePool::Acquire<EventSubscriber>();
    subscriber->m_Owner = owner;
    return subscriber;
}

void EventSubscriber::Subscribe(int id, const GameEventHandler& handler) {
    if (!handler) { throw std::invalid_argument("Event handler is invalid."); }
    // Subscribed first, so a refused duplicate leaves no record that could later remove
    // somebody else's subscription.
    LoomkitEntry::GetModule<IEventManager>()->Subscribe(id, handler);
    m_DicEventHandler[id].push_back(handler);
}

void EventSubscriber::UnSubscribe(int id, const GameEventHandler& handler) {
    const auto record = m_DicEventHandler.find(id);
    if (record != m_DicEventHandler.end()) {
        auto& handlers = record->second;
        const auto found = std::find(handlers.begin(), handlers.end(), handler);
        if (found != handlers.end()) {
            handlers.erase(found);
            if (handlers.empty()) { m_DicEventHandler.erase(record); }
            if (IEventManager* events = LoomkitEntry::FindModule<IEventManager>()) {
                events->Unsubscribe(id, handler);
            }
            return;
        }
    }
    throw std::invalid_argument("Event '" + std::to_string(id) + "' not exists specified handler.");
}

void EventSubscriber::UnSubscribeAll() {
    if (IEventManager* events = LoomkitEntry::FindModule<IEventManager>()) {
        for (const auto& [id, handlers] : m_DicEventHandler) {
            for (const GameEventHandler& handler : handlers) {
                if (events->Check(id, handler)) { events->Unsubscribe(id, handler); }
            }
        }
    }
    m_DicEventHandler.clear();
}

void EventSubscriber::UnRegister(const std::shared_ptr<IUnRegister>& registration) {
    const auto found = std::find(m_UnRegisters.begin(), m_UnRegisters.end(), registration);
    if (found != m_UnRegisters.end()) { m_UnRegisters.erase(found); }
    if (registration) { registration->UnRegister(); }
}

void EventSubscriber::UnAllRegister() {
    std::vector<std::shared_ptr<IUnRegister>> registrations = std::move(m_UnRegisters);
    m_UnRegisters.clear();
    for (const auto& registration : registrations) { registration->UnRegister(); }
}

int EventSubscriber::SubscriptionCount() const {
    int count = 0;
    for (const auto& [id, handlers] : m_DicEventHandler) {
        count += static_cast<int>(handlers.size());
    }
    return count;
}

void EventSubscriber::Clear() {
    UnSubscribeAll();
    UnAllRegister();
    m_Owner = nullptr;
}

}  // namespace Loomkit
