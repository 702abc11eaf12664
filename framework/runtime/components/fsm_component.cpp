/*
 * Looks the state machine module up in Awake and hands it to the header's forwarding calls through
 * Manager, which checks for the module again on each call instead of trusting the first lookup.
 */
#include "framework/runtime/components/fsm_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

void FsmComponent::Awake() {
    LoomkitComponent::Awake();
    m_FsmManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IFsmManager>();
    if (!m_FsmManager) { Log::Fatal("Fsm manager is invalid."); }
}

Loomkit::IFsmManager& FsmComponent::Manager() const {
    Loomkit::IFsmManager* manager = m_FsmManager.Get();
    if (manager == nullptr) { throw Loomkit::LoomkitException("Fsm manager is invalid."); }
    return *manager;
}

}  // namespace LoomkitRuntime
