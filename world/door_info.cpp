/*
 * Creates the door's record under a fixed node name and charges one constant amount to unlock it.
 */
#include "world/door_info.h"

#include "world/const_class_value.h"
#include "world/station_economy.h"

DoorInfo* DoorInfo::Create(::GoodInfo* goodInfo, Loomkit::DataNode* parent) {
    return BaseModule::Create<DoorInfo>(ConstClassValue::RoomStr, goodInfo, parent);
}

GoodStruct DoorInfo::GetUnlockCost(GoodType type) { return {type, StationEconomy::DoorUnlock}; }
