/*
 * Keeps a private record beside the event module's own handler list, so one owner's subscriptions
 * and value registrations can be undone without touching anybody else's. Subscribing needs the
 * module and writes to both places; removal tolerates a missing module and still empties the
 * record. Clear undoes both lists, which readies the object for its next owner.
 */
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
    m_DicEventHandler.emplace_back(id, handler);
}

void EventSubscriber::UnSubscribe(int id, const GameEventHandler& handler) {
    // Only a pair recorded here can be removed; a handler subscribed directly on the event module
    // counts as unknown and throws.
    const auto found = std::find_if(
        m_DicEventHandler.begin(), m_DicEventHandler.end(),
        [&](const auto& record) { return record.first == id && record.second == handler; });
    if (found == m_DicEventHandler.end()) {
        throw std::invalid_argument("Event '" + std::to_string(id) +
                                    "' not exists specified handler.");
    }
    m_DicEventHandler.erase(found);
    if (IEventManager* events = LoomkitEntry::FindModule<IEventManager>()) {
        events->Unsubscribe(id, handler);
    }
}

void EventSubscriber::UnSubscribeAll() {
    if (IEventManager* events = LoomkitEntry::FindModule<IEventManager>()) {
        for (const auto& [id, handler] : m_DicEventHandler) {
            // Unsubscribe throws for a handler the module no longer holds, so Check skips those
            // removed there directly.
            if (events->Check(id, handler)) { events->Unsubscribe(id, handler); }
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
    // The list is moved out before the loop, so an UnRegister that calls back into this subscriber
    // cannot disturb the iteration.
    std::vector<std::shared_ptr<IUnRegister>> registrations = std::move(m_UnRegisters);
    m_UnRegisters.clear();
    for (const auto& registration : registrations) { registration->UnRegister(); }
}

int EventSubscriber::SubscriptionCount() const {
    return static_cast<int>(m_DicEventHandler.size());
}

void EventSubscriber::Clear() {
    UnSubscribeAll();
    UnAllRegister();
    m_Owner = nullptr;
}

}  // namespace Loomkit
