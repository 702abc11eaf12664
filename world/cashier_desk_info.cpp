/*
 * Supplies the prices of the cashier desk and a second unlock record for hiring its cashier. Both
 * records sit under the desk's data node and are paid from the same GoodInfo. The amounts are
 * constants, and the requested good type is passed through.
 */
#include "world/cashier_desk_info.h"

#include "economy/unlock_data_progress_good.h"
#include "world/const_class_value.h"
#include "world/station_economy.h"

CashierDeskInfo* CashierDeskInfo::Create(::GoodInfo* goodInfo, Loomkit::DataNode* parent) {
    return BaseModule::Create<CashierDeskInfo>(ConstClassValue::CashierDeskStr, goodInfo, parent);
}

// BaseModule::Init calls this after making the desk's own unlock record. The separate key keeps
// the two apart on the shared node.
void CashierDeskInfo::InitOtherInfo() {
    m_CashierUnlockInfo = UnlockDataProgressGood::Create(
        ConstClassValue::CashierUnlockStr, false, SelfDataNode(),
        [this](GoodType type) { return GetCashierUnlockCost(type); }, GoodInfo());
}

GoodStruct CashierDeskInfo::GetUnlockCost(GoodType type) {
    return {type, StationEconomy::CashierDeskUnlock};
}

GoodStruct CashierDeskInfo::GetCashierUnlockCost(GoodType type) {
    return {type, StationEconomy::CashierHire};
}

// The value is the same for every level, so both arguments are ignored.
float CashierDeskInfo::GetLevelValue(int, const std::string&) {
    return StationEconomy::CashierDeskLevelValue;
}

// Level 0 pays the first price; levels 1, 2 and on all pay the later one.
GoodStruct CashierDeskInfo::GetLevelUpCost(int level, GoodType type) {
    return {type, level == 0 ? StationEconomy::CashierDeskFirstLevelUp
                             : StationEconomy::CashierDeskLaterLevelUp};
}

void CashierDeskInfo::Clear() {
    // The hire record belongs to its own data node.
    m_CashierUnlockInfo = nullptr;
    ModuleTakeLevel::Clear();
}
