#pragma once

#include <string>

#include "framework/core/data/data_node_variable.h"
#include "framework/runtime/saved/bindable_bool_save.h"

namespace Loomkit {
class DataNode;
}

// A saved flag under a data node, kept under the node's full name.
class UnlockData : public Loomkit::DataNodeVariable {
public:
    static UnlockData* Create(const std::string& name, bool defaultUnlock,
                              Loomkit::DataNode* parentNode);

    LoomkitRuntime::BindableBoolSave& IsUnlock() { return *m_IsUnlock; }
    bool Unlocked() const { return m_IsUnlock->Value(); }

    virtual void Unlock();
    void Reset();

    std::any GetValue() const override;
    std::string ToDataString() const override;
    void Clear() override;

protected:
    template <class T>
    static T* CreateRecord(const std::string& name, bool defaultUnlock,
                           Loomkit::DataNode* parentNode) {
        T* record = Loomkit::DataNodeVariable::Create<T>(name, parentNode);
        record->SetUpFlag(defaultUnlock);
        return record;
    }

    // The key of a companion value: the node's full name followed by `suffix`.
    std::string SaveKeyOf(const std::string& suffix) const;
    // Sets the flag without any payment rule of a derived record.
    void SetUnlocked();

private:
    void SetUpFlag(bool defaultUnlock);

    bool m_DefualtIsUnlock = false;
    LoomkitRuntime::BindableBoolSave* m_IsUnlock = nullptr;
};
