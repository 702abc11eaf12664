/*
 * Keeps a level as a saved integer whose key is the full name of its data node. Both Create
 * overloads end in CreateRecord, which makes the variable under its parent and then calls
 * SetUpLevel; the node has to be there by then, because the save key is read from it. UpLevel and
 * Reset write to the same saved value that Level reads.
 */
#include "economy/grow_updata.h"

#include "framework/core/data/data_node.h"
#include "framework/core/pool/reference_pool.h"

GrowUpdata* GrowUpdata::Create(const std::string& name, int defaultLevel,
                               Loomkit::DataNode* parentNode, ValueFunction valueFun) {
    return Create(name, defaultLevel, NoMaxLevel, parentNode, std::move(valueFun));
}

GrowUpdata* GrowUpdata::Create(const std::string& name, int defaultLevel, int maxLevel,
                               Loomkit::DataNode* parentNode, ValueFunction valueFun) {
    return CreateRecord<GrowUpdata>(name, defaultLevel, maxLevel, parentNode, std::move(valueFun));
}

void GrowUpdata::SetUpLevel(int defaultLevel, int maxLevel, ValueFunction valueFun) {
    m_defalutLevel = defaultLevel;
    m_MaxLevel = maxLevel;
    m_GetGrowUpValueFun = std::move(valueFun);
    // The empty suffix leaves the bare node name as the key, so companion values need a suffix of
    // their own, such as "_GetGold", to stay apart from the level.
    m_CurrentLevel = LoomkitRuntime::BindableIntSave::Create(SaveKeyOf(""), defaultLevel);
}

std::string GrowUpdata::SaveKeyOf(const std::string& suffix) const {
    return SelfDataNode()->FullName() + suffix;
}

float GrowUpdata::GetGrowUpValue(int level, const std::string& useData) const {
    return m_GetGrowUpValueFun ? m_GetGrowUpValueFun(level, useData) : 0.0f;
}

void GrowUpdata::UpLevel(int addLevel) {
    // Widened so that a level near the largest int cannot overflow on the way to the cap.
    const long long target = static_cast<long long>(Level()) + addLevel;
    // With level 8, a maximum of 10 and addLevel 5, the target 13 is cut to 10. A stored level of
    // 12 plus 1 also ends at 10.
    m_CurrentLevel->Value(target < m_MaxLevel ? static_cast<int>(target) : m_MaxLevel);
}

void GrowUpdata::Reset() { m_CurrentLevel->Value(m_defalutLevel); }

// Holds the pointer to the saved value, not the number, so a reader has to cast to
// BindableIntSave* and must not keep it past Clear.
std::any GrowUpdata::GetValue() const { return m_CurrentLevel; }

std::string GrowUpdata::ToDataString() const { return std::to_string(Level()); }

void GrowUpdata::Clear() {
    m_defalutLevel = 0;
    m_MaxLevel = NoMaxLevel;
    m_GetGrowUpValueFun = nullptr;
    if (m_CurrentLevel) Loomkit::ReferencePool::Release(m_CurrentLevel);
    m_CurrentLevel = nullptr;
    Loomkit::DataNodeVariable::Clear();
}
