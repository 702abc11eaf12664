#pragma once

#include <memory>
#include <utility>

#include "framework/core/base/i_un_register.h"
#include "framework/core/events/event_subscriber.h"
#include "framework/core/events/i_event_manager.h"

namespace LoomkitRuntime {

// The event subscriber of one owner (a logic, a child view, a behaviour), taken from the
// pool on first use (owned by this slot); Release drops every subscription and registration and
// returns it.
class EventSubscriberSlot {
public:
    EventSubscriberSlot() = default;
    // A copy (a cloned behaviour) starts without subscriptions: they belong to the original.
    EventSubscriberSlot(const EventSubscriberSlot&) {}
    EventSubscriberSlot& operator=(const EventSubscriberSlot&) = delete;
    ~EventSubscriberSlot() { Release(); }

    void Subscribe(int id, const Loomkit::GameEventHandler& handler) {
        Get().Subscribe(id, handler);
    }
    void UnSubscribe(int id, const Loomkit::GameEventHandler& handler) {
        if (m_EventSubscriber != nullptr) m_EventSubscriber->UnSubscribe(id, handler);
    }
    template <class TProperty, class TCallback>
    std::shared_ptr<Loomkit::IUnRegister> Register(TProperty& property, TCallback&& callback) {
        return Get().Register(property, std::forward<TCallback>(callback));
    }
    void UnRegister(const std::shared_ptr<Loomkit::IUnRegister>& registration) {
        if (m_EventSubscriber != nullptr) m_EventSubscriber->UnRegister(registration);
    }
    void UnAllRegister() {
        if (m_EventSubscriber != nullptr) m_EventSubscriber->UnAllRegister();
    }
    // Drops all subscriptions and registrations but keeps the subscriber.
    void UnSubscribeAll() {
        if (m_EventSubscriber == nullptr) return;
        m_EventSubscriber->UnSubscribeAll();
        m_EventSubscriber->UnAllRegister();
    }
    void Release();
    Loomkit::EventSubscriber* Subscriber() const { return m_EventSubscriber; }

private:
    Loomkit::EventSubscriber& Get();

    Loomkit::EventSubscriber* m_EventSubscriber = nullptr;
};

}  // namespace LoomkitRuntime
