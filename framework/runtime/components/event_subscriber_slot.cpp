/*
 * Creates an event subscriber on first use and gives it back to the reference pool on release.
 */
#include "framework/runtime/components/event_subscriber_slot.h"

#include "framework/core/pool/reference_pool.h"

namespace LoomkitRuntime {

void EventSubscriberSlot::Release() {
    if (m_EventSubscriber == nullptr) return;
    Loomkit::EventSubscriber* subscriber = m_EventSubscriber;
    // Cleared before the release, so a nested call finds the slot empty and returns.
    m_EventSubscriber = nullptr;
    Loomkit::ReferencePool::Release(subscriber);
}

Loomkit::EventSubscriber& EventSubscriberSlot::Get() {
    if (m_EventSubscriber == nullptr) m_EventSubscriber = Loomkit::EventSubscriber::Create(this);
    return *m_EventSubscriber;
}

}  // namespace LoomkitRuntime
