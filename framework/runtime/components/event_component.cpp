#include "framework/runtime/components/event_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

void EventComponent::Awake() {
    LoomkitComponent::Awake();
    m_EventManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    if (m_EventManager == nullptr) { Log::Fatal("Event manager is invalid."); }
}

Loomkit::IEventManager& EventComponent::Manager() const {
    if (m_EventManager == nullptr) { throw Loomkit::LoomkitException("Event manager is invalid."); }
    return *m_EventManager;
}

}  // namespace LoomkitRuntime
