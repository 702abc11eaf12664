#include "framework/runtime/components/fsm_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

void FsmComponent::Awake() {
    LoomkitComponent::Awake();
    m_FsmManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IFsmManager>();
    if (m_FsmManager == nullptr) { Log::Fatal("Fsm manager is invalid."); }
}

Loomkit::IFsmManager& FsmComponent::Manager() const {
    if (m_FsmManager == nullptr) { throw Loomkit::LoomkitException("Fsm manager is invalid."); }
    return *m_FsmManager;
}

}  // namespace LoomkitRuntime
