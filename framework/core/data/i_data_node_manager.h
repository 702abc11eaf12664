#pragma once

#include <string_view>

#include "framework/core/data/data_node.h"
#include "framework/core/fsm/variable.h"

namespace Loomkit {

// The data tree. Every path is split at ".", "/" or "\" with empty pieces dropped; a
// missing starting node means the root.
class IDataNodeManager {
public:
    virtual ~IDataNodeManager() = default;

    virtual DataNode* Root() const = 0;
    // The node at the path, or nullptr if any piece is missing; the empty path gives `node`.
    virtual DataNode* GetNode(std::string_view path, DataNode* node = nullptr) const = 0;
    // Walks the path, creating missing children.
    virtual DataNode* GetOrAddNode(std::string_view path, DataNode* node = nullptr) = 0;
    virtual Variable* GetData(std::string_view path, DataNode* node = nullptr) const = 0;
    // Stores `data` (owned from now on) at the node found or created for the path.
    virtual void SetData(std::string_view path, Variable* data, DataNode* node = nullptr) = 0;
    virtual void RemoveNode(std::string_view path, DataNode* node = nullptr) = 0;
    // Releases all data and every node below the root.
    virtual void Clear() = 0;

    template <class T>
    T* GetData(std::string_view path, DataNode* node = nullptr) const {
        return dynamic_cast<T*>(GetData(path, node));
    }
};

}  // namespace Loomkit
