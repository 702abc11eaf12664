#include "framework/runtime/data/data_node_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/data/i_data_manager.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

void DataNodeComponent::Awake() {
    LoomkitComponent::Awake();
    // The data modules keep their records in the node tree, so their manager must come first
    // in the module list: modules of one priority shut down in creation order, and the tree
    // releases every record when it shuts down.
    Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>();
    m_DataNodeManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    if (m_DataNodeManager == nullptr) { Log::Fatal("Data node manager is invalid."); }
}

Loomkit::IDataNodeManager& DataNodeComponent::DataNodeManager() const {
    if (m_DataNodeManager == nullptr) {
        throw Loomkit::LoomkitException("Data node manager is invalid.");
    }
    return *m_DataNodeManager;
}

}  // namespace LoomkitRuntime
