#include "framework/runtime/data/data_node_component.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

void DataNodeComponent::Awake() {
    LoomkitComponent::Awake();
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
