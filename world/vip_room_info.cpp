/*
 * Supplies the fixed prices, level value and clearing time of a single station, so no ID is needed
 * to choose among them.
 */
#include "world/vip_room_info.h"

#include "world/const_class_value.h"
#include "world/station_economy.h"

VipRoomInfo* VipRoomInfo::Create(::GoodInfo* goodInfo, Loomkit::DataNode* parent) {
    return BaseModule::Create<VipRoomInfo>(ConstClassValue::VipRoomStr, goodInfo, parent);
}

GoodStruct VipRoomInfo::GetUnlockCost(GoodType type) {
    return {type, StationEconomy::VipRoomUnlock};
}

float VipRoomInfo::GetLevelValue(int, const std::string&) {
    return StationEconomy::VipRoomLevelValue;
}

GoodStruct VipRoomInfo::GetLevelUpCost(int level, GoodType type) {
    // Level 0 costs 15000 to leave; any other level costs 2500.
    return {type,
            level == 0 ? StationEconomy::VipRoomFirstLevelUp : StationEconomy::VipRoomLaterLevelUp};
}

float VipRoomInfo::GetClearRubbishTime() { return StationEconomy::ClearRubbishTime; }
