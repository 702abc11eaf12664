/*
 * Lets an unlock be paid in parts from a good, with the sum paid so far saved beside the flag.
 * AddGetGold moves units from the good into that sum and calls Unlock once the cost is covered.
 * Unlock can also be called directly, and then it fills up the sum without charging the good.
 */
#include "economy/unlock_data_progress_good.h"

#include <algorithm>

#include "economy/good_info.h"
#include "framework/core/pool/reference_pool.h"

UnlockDataProgressGood* UnlockDataProgressGood::Create(const std::string& name, bool defaultUnlock,
                                                       Loomkit::DataNode* parentNode,
                                                       CostFunction costFun, GoodInfo* goodInfo) {
    auto* record = CreateRecord<UnlockDataProgressGood>(name, defaultUnlock, parentNode);
    record->m_getUnlockCostFun = std::move(costFun);
    record->m_GoodInfo = goodInfo;
    record->m_GetGold =
        LoomkitRuntime::BindableDoubleSave::Create(record->SaveKeyOf("_GetGold"), 0);
    return record;
}

GoodType UnlockDataProgressGood::GetGoodType() const {
    return m_GoodInfo ? m_GoodInfo->GetGoodType() : GoodType::None;
}

GoodStruct UnlockDataProgressGood::GetUnlockCost() const {
    return m_getUnlockCostFun(GetGoodType());
}

void UnlockDataProgressGood::AddGetGold(double gold) {
    // An offer above the balance is reduced, not refused: 80 offered with 50 held counts as 50.
    gold = std::min(gold, m_GoodInfo->Count());
    const double cost = GetUnlockCost().Count;
    // Limits the payment to what is still owed: with a cost of 100 and 70 paid, only 30 of those
    // 50 are taken.
    const double take = std::min(cost - m_GetGold->Value(), gold);
    // A good in debt (or a negative amount) must not pay the player back.
    if (take > 0) {
        m_GetGold->Value(m_GetGold->Value() + take);
        m_GoodInfo->AddCount(-take, "");
    }
    if (cost <= m_GetGold->Value()) Unlock();
}

void UnlockDataProgressGood::Unlock() {
    if (Unlocked()) return;
    SetUnlocked();
    // Makes the sum match the cost even when the unlock came without full payment, so a display of
    // paid against cost reads as complete.
    m_GetGold->Value(GetUnlockCost().Count);
}

void UnlockDataProgressGood::Clear() {
    m_getUnlockCostFun = nullptr;
    m_GoodInfo = nullptr;
    if (m_GetGold) Loomkit::ReferencePool::Release(m_GetGold);
    m_GetGold = nullptr;
    UnlockData::Clear();
}
