#pragma once

#include <climits>
#include <functional>
#include <string>

#include "framework/core/data/data_node_variable.h"
#include "framework/runtime/saved/bindable_int_save.h"

namespace Loomkit {
class DataNode;
}

// A saved level under a data node, kept under the node's full name. What a level is worth
// is the owner's function of (level, useData).
class GrowUpdata : public Loomkit::DataNodeVariable {
public:
    using ValueFunction = std::function<float(int level, const std::string& useData)>;
    static constexpr int NoMaxLevel = INT_MAX;

    static GrowUpdata* Create(const std::string& name, int defaultLevel,
                              Loomkit::DataNode* parentNode, ValueFunction valueFun);
    static GrowUpdata* Create(const std::string& name, int defaultLevel, int maxLevel,
                              Loomkit::DataNode* parentNode, ValueFunction valueFun);

    LoomkitRuntime::BindableIntSave& CurrentLevel() { return *m_CurrentLevel; }
    int Level() const { return m_CurrentLevel->Value(); }
    int MaxLevel() const { return m_MaxLevel; }
    bool IsMaxLevel() const { return Level() >= m_MaxLevel; }

    // 0 without a value function.
    float GetGrowUpValue(const std::string& useData = "") const {
        return GetGrowUpValue(Level(), useData);
    }
    float GetGrowUpValue(int level, const std::string& useData) const;

    // Adds the levels, or stops at the maximum.
    void UpLevel(int addLevel = 1);
    void Reset();

    std::any GetValue() const override;
    std::string ToDataString() const override;
    void Clear() override;

protected:
    template <class T>
    static T* CreateRecord(const std::string& name, int defaultLevel, int maxLevel,
                           Loomkit::DataNode* parentNode, ValueFunction valueFun) {
        T* record = Loomkit::DataNodeVariable::Create<T>(name, parentNode);
        record->SetUpLevel(defaultLevel, maxLevel, std::move(valueFun));
        return record;
    }

    // The key of a companion value: the node's full name followed by `suffix`.
    std::string SaveKeyOf(const std::string& suffix) const;

private:
    void SetUpLevel(int defaultLevel, int maxLevel, ValueFunction valueFun);

    int m_defalutLevel = 0;
    int m_MaxLevel = NoMaxLevel;
    ValueFunction m_GetGrowUpValueFun;
    LoomkitRuntime::BindableIntSave* m_CurrentLevel = nullptr;
};
