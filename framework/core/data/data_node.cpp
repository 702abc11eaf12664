/*
 * Implements the nodes of the data tree, which are taken from and returned to the reference pool
 * instead of being created and deleted directly. A child is linked both ways: Create sets its
 * parent pointer and GetOrAddChild puts it in the parent's list. Removal undoes the list entry
 * first and then releases the node.
 */
#include "framework/core/data/data_node.h"

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

// The parent is only recorded here; its child list stays unchanged until GetOrAddChild appends the
// new node.
DataNode* DataNode::Create(std::string_view name, DataNode* parent) {
    if (!IsValidName(name)) { throw LoomkitException("Name of data node is invalid."); }
    DataNode* node = ReferencePool::Acquire<DataNode>();
    node->m_Name.assign(name);
    node->m_Parent = parent;
    return node;
}

bool DataNode::IsValidName(std::string_view name) {
    return !name.empty() && name.find_first_of(PathSplitSeparators) == std::string_view::npos;
}

void DataNode::Release(DataNode* node) {
    node->m_Name.clear();
    node->m_Parent = nullptr;
    ReferencePool::Release(node);
}

std::string DataNode::FullName() const {
    // Recurses up to the node without a parent, so a node "Hp" under "Player" under "<Root>" gives
    // "<Root>.Player.Hp".
    return m_Parent == nullptr ? m_Name : m_Parent->FullName() + "." + m_Name;
}

void DataNode::SetData(Variable* data) {
    // Without this test, setting the same object again would release it and then keep a pointer to
    // it.
    if (data == m_Data) return;
    if (m_Data != nullptr) ReferencePool::Release(m_Data);
    m_Data = data;
}

DataNode* DataNode::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? m_Childs[static_cast<std::size_t>(index)] : nullptr;
}

DataNode* DataNode::GetChild(std::string_view name) const {
    if (!IsValidName(name)) { throw LoomkitException("Name of data node is invalid."); }
    return FindChild(name);
}

DataNode* DataNode::FindChild(std::string_view name) const {
    for (DataNode* child : m_Childs) {
        if (child->m_Name == name) return child;
    }
    return nullptr;
}

DataNode* DataNode::GetOrAddChild(std::string_view name) {
    // GetChild also checks the name, so an invalid one throws before anything is taken from the
    // pool.
    if (DataNode* child = GetChild(name)) return child;
    DataNode* child = Create(name, this);
    m_Childs.push_back(child);
    return child;
}

void DataNode::RemoveChild(int index) {
    DataNode* child = GetChild(index);
    if (child == nullptr) return;
    m_Childs.erase(m_Childs.begin() + index);
    Release(child);
}

void DataNode::RemoveChild(std::string_view name) {
    DataNode* child = GetChild(name);
    if (child == nullptr) return;
    std::erase(m_Childs, child);
    // The name argument may view the child's own string, as in DataNodeManager::RemoveNode, so it
    // must not be read once Release has cleared that string.
    Release(child);
}

void DataNode::Clear() {
    if (m_Data != nullptr) {
        Variable* data = m_Data;
        m_Data = nullptr;
        ReferencePool::Release(data);
    }
    std::vector<DataNode*> childs;
    // The member list is emptied before the first child is released, so it never holds a child
    // already given back.
    childs.swap(m_Childs);
    for (DataNode* child : childs) Release(child);
}

std::string DataNode::ToString() const { return FullName() + ": " + ToDataString(); }

std::string DataNode::ToDataString() const {
    if (m_Data == nullptr) return "<Null>";
    return "[" + std::string(m_Data->Type().Name()) + "] " + m_Data->ToString();
}

}  // namespace Loomkit
