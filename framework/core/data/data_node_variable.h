#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/data_node.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/fsm/variable.h"
#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

// Base of the saved records that hang in the data tree. A record owns its saved values
// and exposes them itself; as a variable it holds no value of its own.
class DataNodeVariable : public Variable {
public:
    // Takes a T from the pool, files it as the data of the node at `key` under parentNode
    // (the root when none), releasing what that node held, and returns it. The subclass
    // then creates its saved values.
    template <class T>
    static T* Create(const std::string& key, DataNode* parentNode = nullptr) {
        return Create<T>(*LoomkitEntry::GetModule<IDataNodeManager>(), key, parentNode);
    }
    template <class T>
    static T* Create(IDataNodeManager& nodes, const std::string& key,
                     DataNode* parentNode = nullptr) {
        T* record = ReferencePool::Acquire<T>();
        record->saveKey = key;
        record->m_ParentDataNode = parentNode;
        record->m_SelfDataNode = nodes.GetOrAddNode(key, parentNode);
        record->m_SelfDataNode->SetData(record);
        return record;
    }

    const std::string& Key() const { return saveKey; }
    DataNode* SelfDataNode() const { return m_SelfDataNode; }
    DataNode* ParentDataNode() const { return m_ParentDataNode; }

    const Loomkit::Type& Type() const override { return Loomkit::Type::Of(typeid(*this)); }
    std::any GetValue() const override { return {}; }
    void SetValue(const std::any&) override {}
    virtual std::string ToDataString() const { return Type().FullName() + " " + saveKey; }
    std::string ToString() const override { return ToDataString(); }

    // Subclasses release their saved values and then call this.
    void Clear() override {
        m_SelfDataNode = nullptr;
        m_ParentDataNode = nullptr;
    }

protected:
    std::string saveKey;

private:
    DataNode* m_SelfDataNode = nullptr;
    DataNode* m_ParentDataNode = nullptr;
};

}  // namespace Loomkit
