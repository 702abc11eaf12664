#include "framework/runtime/data/data_node_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

// The module is fetched on first use, not at wake: the data modules keep their records in the
// tree, so their manager (fetched by the data component at its wake) must come first in the
// module list. Modules of one priority shut down in creation order, and the tree releases every
// record when it shuts down; its own frame step does nothing, so coming later changes no step.
void DataNodeComponent::Awake() { LoomkitComponent::Awake(); }

Loomkit::IDataNodeManager& DataNodeComponent::DataNodeManager() const {
    if (m_DataNodeManager == nullptr) {
        m_DataNodeManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
        if (m_DataNodeManager == nullptr) { Log::Fatal("Data node manager is invalid."); }
    }
    return *m_DataNodeManager;
}

}  // namespace LoomkitRuntime
