/*
 * Prices a station by its ID from the shared economy tables, while its level value is the same for
 * every ID and level.
 */
#include "world/mask_info.h"

#include "framework/core/utility/utility_text.h"
#include "world/const_class_value.h"
#include "world/station_economy.h"

MaskInfo* MaskInfo::Create(int id, ::GoodInfo* goodInfo, Loomkit::DataNode* parent) {
    auto* station = BaseModule::Create<MaskInfo>(
        Loomkit::Utility::Text::Format(ConstClassValue::MaskStr, id), goodInfo, parent);
    // Until this is set the ID is 0, for which the tables give a cost of 0.
    station->m_ID = id;
    return station;
}

GoodStruct MaskInfo::GetUnlockCost(GoodType type) {
    return {type, StationEconomy::ById(StationEconomy::MaskUnlock, m_ID)};
}

float MaskInfo::GetLevelValue(int, const std::string&) { return StationEconomy::MaskLevelValue; }

// ID 2 pays 35000 at level 0 and 70000 at any other level.
GoodStruct MaskInfo::GetLevelUpCost(int level, GoodType type) {
    return {type, StationEconomy::LevelUpById(StationEconomy::MaskFirstLevelUp,
                                              StationEconomy::MaskLaterLevelUp, m_ID, level)};
}

void MaskInfo::Clear() {
    m_ID = 0;
    WorkModuleInfo::Clear();
}
