/*
 * Finds the object pool module in Awake and gives access to it through Manager, on which the
 * header's count and release calls depend.
 */
#include "framework/runtime/components/object_pool_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

void ObjectPoolComponent::Awake() {
    LoomkitComponent::Awake();
    m_ObjectPoolManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IObjectPoolManager>();
    if (!m_ObjectPoolManager) { Log::Fatal("Object pool manager is invalid."); }
}

Loomkit::IObjectPoolManager& ObjectPoolComponent::Manager() const {
    // Read afresh on each call, because the reference turns empty at shutdown; a pointer kept from
    // Awake would dangle.
    Loomkit::IObjectPoolManager* manager = m_ObjectPoolManager.Get();
    if (manager == nullptr) {
        throw Loomkit::LoomkitException("Object pool manager is invalid.");
    }
    return *manager;
}

}  // namespace LoomkitRuntime
