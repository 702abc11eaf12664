/*
 * Looks up the event module on Awake and hands it to the forwarding calls through a null check.
 */
#include "framework/runtime/components/event_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

void EventComponent::Awake() {
    LoomkitComponent::Awake();
    m_EventManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    if (!m_EventManager) { Log::Fatal("Event manager is invalid."); }
}

Loomkit::IEventManager& EventComponent::Manager() const {
    // Asked anew on each call, so a module that has gone gives an exception instead of a null
    // dereference.
    Loomkit::IEventManager* manager = m_EventManager.Get();
    if (manager == nullptr) { throw Loomkit::LoomkitException("Event manager is invalid."); }
    return *manager;
}

}  // namespace LoomkitRuntime
