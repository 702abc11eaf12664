/*
 * Resolves separator-split paths to nodes of one tree and reads, stores or removes what it finds
 * there. ForEachPiece does the splitting for GetNode, which stops at the first missing piece, and
 * for GetOrAddNode, which creates what is missing. The data and removal calls build on these two.
 */
#include "framework/core/data/data_node_manager.h"

namespace Loomkit {

DataNodeManager::DataNodeManager() : m_Root(DataNode::Create(RootName, nullptr)) {}

DataNodeManager::~DataNodeManager() { DataNode::Release(m_Root); }

template <class TVisit>
bool DataNodeManager::ForEachPiece(std::string_view path, TVisit visit) {
    std::size_t start = 0;
    // For "a..b" the pieces are [0,1) "a", the empty [2,2), which is skipped, and [3,4) "b"; start
    // then becomes 5, beyond the size of 4, and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of(DataNode::PathSplitSeparators, start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start && !visit(path.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

DataNode* DataNodeManager::GetNode(std::string_view path, DataNode* node) const {
    DataNode* current = node != nullptr ? node : m_Root;
    const bool found = ForEachPiece(path, [&current](std::string_view piece) {
        current = current->FindChild(piece);
        // Stopping on null keeps the next piece from being looked up through a null node.
        return current != nullptr;
    });
    return found ? current : nullptr;
}

DataNode* DataNodeManager::GetOrAddNode(std::string_view path, DataNode* node) {
    DataNode* current = node != nullptr ? node : m_Root;
    ForEachPiece(path, [&current](std::string_view piece) {
        current = current->GetOrAddChild(piece);
        return true;
    });
    return current;
}

Variable* DataNodeManager::GetData(std::string_view path, DataNode* node) const {
    DataNode* found = GetNode(path, node);
    return found != nullptr ? found->GetData() : nullptr;
}

void DataNodeManager::SetData(std::string_view path, Variable* data, DataNode* node) {
    GetOrAddNode(path, node)->SetData(data);
}

void DataNodeManager::RemoveNode(std::string_view path, DataNode* node) {
    DataNode* found = GetNode(path, node);
    // The root has no parent, so a path that resolves to it removes nothing.
    if (found == nullptr || found->Parent() == nullptr) return;
    found->Parent()->RemoveChild(found->Name());
}

void DataNodeManager::Clear() { m_Root->Clear(); }

void DataNodeManager::Update(float, float) {}

void DataNodeManager::Shutdown() { Clear(); }

}  // namespace Loomkit
