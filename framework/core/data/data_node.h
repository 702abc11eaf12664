#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/core/fsm/variable.h"
#include "framework/core/pool/i_reference.h"

namespace Loomkit {

// One named node of the data tree. A node owns its data and its children: replacing the
// data, removing a child or clearing the node releases them to the reference pool.
class DataNode final : public IReference {
public:
    // Any of these splits a node path.
    static constexpr std::string_view PathSplitSeparators = "./\\";

    // Throws "Name of data node is invalid." for an empty name or one holding a separator.
    static DataNode* Create(std::string_view name, DataNode* parent);
    static bool IsValidName(std::string_view name);
    // Clears the node, drops its name and parent and gives it back to the pool.
    static void Release(DataNode* node);

    const std::string& Name() const { return m_Name; }
    // "<Root>" for the root, else the parent's full name, "." and the name.
    std::string FullName() const;
    DataNode* Parent() const { return m_Parent; }
    int ChildCount() const { return static_cast<int>(m_Childs.size()); }

    Variable* GetData() const { return m_Data; }
    template <class T>
    T* GetData() const {
        return dynamic_cast<T*>(m_Data);
    }
    // Releases the data held before (unless it is the same object) and owns `data`.
    void SetData(Variable* data);

    bool HasChild(int index) const { return GetChild(index) != nullptr; }
    bool HasChild(std::string_view name) const { return GetChild(name) != nullptr; }
    DataNode* GetChild(int index) const;
    DataNode* GetChild(std::string_view name) const;
    DataNode* GetOrAddChild(std::string_view name);
    // GetChild without the name check, for pieces of a split path.
    DataNode* FindChild(std::string_view name) const;
    std::vector<DataNode*> GetAllChild() const { return m_Childs; }
    void GetAllChild(std::vector<DataNode*>& results) const { results = m_Childs; }

    // Empties `results`, then adds the data of every direct child whose data is exactly a T
    // (not a subclass) and, in the second form, satisfies the condition.
    template <class T>
    void GetAllChildData(std::vector<T*>& results) const {
        GetAllChildData<T>(nullptr, results);
    }
    template <class T>
    void GetAllChildData(const std::function<bool(T*)>& condition, std::vector<T*>& results) const {
        results.clear();
        for (const DataNode* child : m_Childs) {
            Variable* data = child->m_Data;
            if (data == nullptr || typeid(*data) != typeid(T)) continue;
            T* typed = static_cast<T*>(data);
            if (!condition || condition(typed)) results.push_back(typed);
        }
    }

    void RemoveChild(int index);
    void RemoveChild(std::string_view name);

    // Releases the data and every child below this node; name and parent stay.
    void Clear() override;

    // "<full name>: <data text>".
    std::string ToString() const;
    // "[<data class>] <value text>", or "<Null>" without data.
    std::string ToDataString() const;

private:
    std::string m_Name;
    Variable* m_Data = nullptr;
    DataNode* m_Parent = nullptr;
    std::vector<DataNode*> m_Childs;
};

}  // namespace Loomkit
