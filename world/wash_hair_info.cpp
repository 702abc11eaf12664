/*
 * Builds a hair-washing station under a parent data node, attaches its saved shampoo stock, and
 * answers price questions from StationEconomy. Create builds the record and then stores the ID,
 * which both cost methods use to look up their amounts.
 */
#include "world/wash_hair_info.h"

#include "framework/core/utility/utility_text.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "world/const_class_value.h"
#include "world/saved_child.h"

WashHairInfo* WashHairInfo::Create(int id, ::GoodInfo* goodInfo, Loomkit::DataNode* parent) {
    auto* station = BaseModule::Create<WashHairInfo>(
        Loomkit::Utility::Text::Format(ConstClassValue::WashHairStr, id), goodInfo, parent);
    // Both cost lookups depend on m_ID, and it is still 0 while the base Create runs, so prices
    // are meaningful only from here on.
    station->m_ID = id;
    return station;
}

void WashHairInfo::InitOtherInfo() {
    m_SharmpooCount = SavedChild::Attach<LoomkitRuntime::BindableIntSave>(
        SelfDataNode(), ConstClassValue::SharmpooCountStr, MaxSharmpooCount);
}

GoodStruct WashHairInfo::GetUnlockCost(GoodType type) {
    return {type, StationEconomy::ById(StationEconomy::WashHairUnlock, m_ID)};
}

// Both arguments are ignored: level 1 and level 50 give the same value.
float WashHairInfo::GetLevelValue(int, const std::string&) {
    return StationEconomy::WashHairLevelValue;
}

GoodStruct WashHairInfo::GetLevelUpCost(int level, GoodType type) {
    return {type, StationEconomy::LevelUpById(StationEconomy::WashHairFirstLevelUp,
                                              StationEconomy::WashHairLaterLevelUp, m_ID, level)};
}

void WashHairInfo::Clear() {
    // The stock belongs to its own data node.
    m_SharmpooCount = nullptr;
    m_ID = 0;
    WorkModuleInfo::Clear();
}
