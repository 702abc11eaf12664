/*
 * Keeps two purchases in one record: the desk through the inherited unlock record, and its cashier
 * through the one added here.
 */
#pragma once

#include <string>

#include "world/module_take_level.h"

// The cashier desk; hiring its cashier is a second unlock record.
class CashierDeskInfo final : public ModuleTakeLevel {
public:
    static CashierDeskInfo* Create(::GoodInfo* goodInfo, Loomkit::DataNode* parent);

    // Null until InitOtherInfo has run, and again after Clear.
    UnlockDataProgressGood* CashierUnlockInfo() const { return m_CashierUnlockInfo; }

    void InitOtherInfo() override;
    GoodStruct GetUnlockCost(GoodType type) override;
    GoodStruct GetCashierUnlockCost(GoodType type);
    float GetLevelValue(int level, const std::string& data) override;
    GoodStruct GetLevelUpCost(int level, GoodType type) override;

    void Clear() override;

private:
    // Not owned here: Clear only forgets the pointer.
    UnlockDataProgressGood* m_CashierUnlockInfo = nullptr;
};
