/*
 * Gives scene code access to the data tree by path. The calls forward to the data node manager
 * through DataNodeManager(), which looks the module up on the first call and caches it. Nodes and
 * their data are reached through the manager; the component itself stores just the cached pointer.
 */
#pragma once

#include <string_view>

#include "framework/core/data/data_node.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/fsm/variable.h"
#include "framework/runtime/components/loomkit_component.h"

namespace LoomkitRuntime {

// The scene side of the data tree.
class DataNodeComponent : public LoomkitComponent {
public:
    void Awake() override;

    // The first call can come from a const method such as Root() and still fills the cache.
    Loomkit::IDataNodeManager& DataNodeManager() const;

    Loomkit::DataNode* Root() const { return DataNodeManager().Root(); }
    Loomkit::DataNode* GetNode(std::string_view path, Loomkit::DataNode* node = nullptr) const {
        return DataNodeManager().GetNode(path, node);
    }
    // A literal nullptr as second argument fits this overload and the Variable one equally and
    // does not compile; leave it out or pass a typed pointer.
    Loomkit::DataNode* GetOrAddNode(std::string_view path, Loomkit::DataNode* node = nullptr) {
        return DataNodeManager().GetOrAddNode(path, node);
    }
    // Stores `value` (owned from now on) as the data of the node at the path.
    Loomkit::DataNode* GetOrAddNode(std::string_view path, Loomkit::Variable* value) {
        // Looks the path up without a start node; the other overload is the one that takes one.
        Loomkit::DataNode* found = DataNodeManager().GetOrAddNode(path);
        // Set on the node just found, which saves a second path lookup and lets the caller have
        // the node.
        found->SetData(value);
        return found;
    }
    Loomkit::Variable* GetData(std::string_view path, Loomkit::DataNode* node = nullptr) const {
        return DataNodeManager().GetData(path, node);
    }
    template <class T>
    T* GetData(std::string_view path, Loomkit::DataNode* node = nullptr) const {
        return DataNodeManager().GetData<T>(path, node);
    }
    void SetData(std::string_view path, Loomkit::Variable* data,
                 Loomkit::DataNode* node = nullptr) {
        DataNodeManager().SetData(path, data, node);
    }
    void RemoveNode(std::string_view path, Loomkit::DataNode* node = nullptr) {
        DataNodeManager().RemoveNode(path, node);
    }
    void Clear() { DataNodeManager().Clear(); }

private:
    // Mutable because the const DataNodeManager() fills it on first use.
    mutable Loomkit::IDataNodeManager* m_DataNodeManager = nullptr;
};

}  // namespace LoomkitRuntime
