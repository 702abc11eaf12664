/*
 * Declares the module that owns the data tree through a single root node. The root exists from
 * construction to destruction; Clear and Shutdown empty it but keep it, so paths can be resolved
 * again afterwards.
 */
#pragma once

#include <string_view>

#include "framework/core/base/loomkit_module.h"
#include "framework/core/data/data_node.h"
#include "framework/core/data/i_data_node_manager.h"

namespace Loomkit {

class DataNodeManager final : public LoomkitModule, public IDataNodeManager {
public:
    // Must not contain a path separator, because DataNode::Create rejects such names and the
    // constructor would throw.
    static constexpr std::string_view RootName = "<Root>";

    using IDataNodeManager::GetData;

    DataNodeManager();
    ~DataNodeManager() override;

    DataNode* Root() const override { return m_Root; }
    DataNode* GetNode(std::string_view path, DataNode* node = nullptr) const override;
    DataNode* GetOrAddNode(std::string_view path, DataNode* node = nullptr) override;
    Variable* GetData(std::string_view path, DataNode* node = nullptr) const override;
    void SetData(std::string_view path, Variable* data, DataNode* node = nullptr) override;
    void RemoveNode(std::string_view path, DataNode* node = nullptr) override;
    void Clear() override;

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    // Calls visit(piece) for each non-empty piece of the path until it returns false.
    template <class TVisit>
    static bool ForEachPiece(std::string_view path, TVisit visit);

    // Taken from the reference pool by the constructor and given back by the destructor.
    DataNode* m_Root;
};

}  // namespace Loomkit
