/*
 * Prices hair-cutting stations by their number. Both cost methods use m_ID to look up amounts in
 * the StationEconomy tables, so Create stores the number before it hands the station out, and
 * fills the two ad flags by searching ID lists for the same number.
 */
#include "world/cut_hair_info.h"

#include "framework/core/utility/utility_text.h"
#include "world/const_class_value.h"
#include "world/station_economy.h"

CutHairInfo* CutHairInfo::Create(int id, ::GoodInfo* goodInfo, Loomkit::DataNode* parent) {
    auto* station = BaseModule::Create<CutHairInfo>(
        Loomkit::Utility::Text::Format(ConstClassValue::CutHairStr, id), goodInfo, parent);
    station->m_ID = id;
    station->LevelUpNeedAd(StationEconomy::Contains(StationEconomy::CutHairLevelUpByAd, id));
    station->UnlockNeedAd(StationEconomy::Contains(StationEconomy::CutHairUnlockByAd, id));
    return station;
}

GoodStruct CutHairInfo::GetUnlockCost(GoodType type) {
    return {type, StationEconomy::ById(StationEconomy::CutHairUnlock, m_ID)};
}

// Each level has the same value, so both arguments are ignored.
float CutHairInfo::GetLevelValue(int, const std::string&) {
    return StationEconomy::CutHairLevelValue;
}

GoodStruct CutHairInfo::GetLevelUpCost(int level, GoodType type) {
    return {type, StationEconomy::LevelUpById(StationEconomy::CutHairFirstLevelUp,
                                              StationEconomy::CutHairLaterLevelUp, m_ID, level)};
}

float CutHairInfo::GetClearRubbishTime() { return StationEconomy::ClearRubbishTime; }

void CutHairInfo::Clear() {
    // Zero is also the value of a newly constructed station.
    m_ID = 0;
    WorkModuleInfo::Clear();
}
