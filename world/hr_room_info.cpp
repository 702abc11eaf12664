/*
 * Equips the HR room with three separate upgrades, for hiring, work speed and income, and with a
 * saved ad time for each. An upgrade holds its own level and calls back into the room for the
 * value and the cost at a given level. These objects live on child nodes, and the room keeps only
 * plain pointers to them.
 */
#include "world/hr_room_info.h"

#include "economy/grow_updata_with_good.h"
#include "framework/runtime/saved/bindable_long_save.h"
#include "world/const_class_value.h"
#include "world/saved_child.h"
#include "world/station_economy.h"

HRRoomInfo* HRRoomInfo::Create(::GoodInfo* goodInfo, Loomkit::DataNode* parent) {
    return BaseModule::Create<HRRoomInfo>(ConstClassValue::HRStr, goodInfo, parent);
}

void HRRoomInfo::InitOtherInfo() {
    // The callbacks capture this, so they may be called only while the room record is alive. All
    // three upgrades are built alike and share the room's GoodInfo.
    m_Level_HireInfo = GrowUpdataWithGood::Create(
        ConstClassValue::HR_HireInfoStr, 0, StationEconomy::HireInfoMaxLevel, SelfDataNode(),
        [this](int level, const std::string& data) { return GetHireInfoValue(level, data); },
        [this](int level, GoodType type) { return GetHireInfoUpCost(level, type); }, GoodInfo());
    m_Level_WorkSpeed = GrowUpdataWithGood::Create(
        ConstClassValue::HR_WorkSpeed, 0, StationEconomy::WorkSpeedMaxLevel, SelfDataNode(),
        [this](int level, const std::string& data) { return GetWorkSpeedValue(level, data); },
        [this](int level, GoodType type) { return GetWorkSpeedUpCost(level, type); }, GoodInfo());
    m_Level_IncomeInfo = GrowUpdataWithGood::Create(
        ConstClassValue::HR_IncomeInfo, 0, StationEconomy::IncomeInfoMaxLevel, SelfDataNode(),
        [this](int level, const std::string& data) { return GetIncomeInfoValue(level, data); },
        [this](int level, GoodType type) { return GetIncomeInfoUpCost(level, type); }, GoodInfo());
    using LoomkitRuntime::BindableLongSave;
    // The braces make the zero a 64-bit value, to match the long save type.
    m_Hire_AdTimeInfo = SavedChild::Attach<BindableLongSave>(
        SelfDataNode(), ConstClassValue::HR_HireAdTime, std::int64_t{0});
    m_WorkSpeed_AdTimeInfo = SavedChild::Attach<BindableLongSave>(
        SelfDataNode(), ConstClassValue::HR_WorkSpeedAdTime, std::int64_t{0});
    m_Income_AdTimeInfo = SavedChild::Attach<BindableLongSave>(
        SelfDataNode(), ConstClassValue::HR_IncomeAdTime, std::int64_t{0});
}

GoodStruct HRRoomInfo::GetUnlockCost(GoodType type) { return {type, StationEconomy::HRRoomUnlock}; }

// The level itself is the value: level 3 gives 3.0.
float HRRoomInfo::GetHireInfoValue(int level, const std::string&) {
    return static_cast<float>(level);
}

float HRRoomInfo::GetWorkSpeedValue(int level, const std::string&) {
    // Grows in equal steps from 0 at level 0, so level 4 gives four times WorkSpeedPerLevel.
    return static_cast<float>(level) * StationEconomy::WorkSpeedPerLevel;
}

float HRRoomInfo::GetIncomeInfoValue(int level, const std::string&) {
    return static_cast<float>(level);
}

GoodStruct HRRoomInfo::GetHireInfoUpCost(int level, GoodType type) {
    // The price depends on the level passed in, not on a level stored in the room.
    return {type, StationEconomy::ByLevel(StationEconomy::HireInfoUpCost, level)};
}

GoodStruct HRRoomInfo::GetWorkSpeedUpCost(int level, GoodType type) {
    return {type, StationEconomy::ByLevel(StationEconomy::WorkSpeedUpCost, level)};
}

GoodStruct HRRoomInfo::GetIncomeInfoUpCost(int level, GoodType type) {
    return {type, StationEconomy::ByLevel(StationEconomy::IncomeInfoUpCost, level)};
}

void HRRoomInfo::Clear() {
    // The upgrades belong to their own data nodes.
    m_Level_HireInfo = nullptr;
    m_Level_WorkSpeed = nullptr;
    m_Level_IncomeInfo = nullptr;
    m_Hire_AdTimeInfo = nullptr;
    m_WorkSpeed_AdTimeInfo = nullptr;
    m_Income_AdTimeInfo = nullptr;
    BaseModule::Clear();
}
