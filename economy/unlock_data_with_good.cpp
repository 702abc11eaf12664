/*
 * Opens a flag for one full payment from a good. The Create overload that takes a type finds the
 * good and passes it to the other, which stores it with the cost function. Unlock compares the
 * price with the balance, charges the good and then sets the flag through the base class.
 */
#include "economy/unlock_data_with_good.h"

#include "economy/data_good.h"
#include "economy/economy_modules.h"
#include "economy/good_info.h"

UnlockDataWithGood* UnlockDataWithGood::Create(const std::string& name, bool defaultUnlock,
                                               Loomkit::DataNode* parentNode, CostFunction costFun,
                                               GoodType prizeType) {
    return Create(name, defaultUnlock, parentNode, std::move(costFun),
                  EconomyModules::Goods().GetGoodInfo(prizeType));
}

UnlockDataWithGood* UnlockDataWithGood::Create(const std::string& name, bool defaultUnlock,
                                               Loomkit::DataNode* parentNode, CostFunction costFun,
                                               GoodInfo* goodInfo) {
    auto* record = CreateRecord<UnlockDataWithGood>(name, defaultUnlock, parentNode);
    record->m_getUnlockCostFun = std::move(costFun);
    record->m_GoodInfo = goodInfo;
    return record;
}

GoodType UnlockDataWithGood::GetGoodType() const {
    return m_GoodInfo ? m_GoodInfo->GetGoodType() : GoodType::None;
}

GoodStruct UnlockDataWithGood::GetUnlockCost() const { return m_getUnlockCostFun(GetGoodType()); }

bool UnlockDataWithGood::EnoughCount() const {
    // The null test comes first, so Unlock can use the good once this returns true. A balance
    // equal to the cost is enough.
    return m_GoodInfo && GetUnlockCost().Count <= m_GoodInfo->Count();
}

void UnlockDataWithGood::Unlock() {
    // Refuses without any signal, so a caller that needs the outcome has to ask Unlocked
    // afterwards.
    if (!EnoughCount()) return;
    m_GoodInfo->AddCount(-GetUnlockCost().Count, "");
    SetUnlocked();
}

void UnlockDataWithGood::Clear() {
    m_getUnlockCostFun = nullptr;
    // Only the pointer is dropped; the good is not released here.
    m_GoodInfo = nullptr;
    UnlockData::Clear();
}
