/*
 * Sells levels one at a time, each for its full price in a single good. The Create overloads lead
 * to the one that takes a GoodInfo: the first fills in the missing maximum, the second finds the
 * good by its type. UpLevel checks the maximum and the balance, then charges the good and raises
 * the level through the base class.
 */
#include "economy/grow_updata_with_good.h"

#include "economy/data_good.h"
#include "economy/economy_modules.h"
#include "economy/good_info.h"

GrowUpdataWithGood* GrowUpdataWithGood::Create(const std::string& name, int defaultLevel,
                                               Loomkit::DataNode* parentNode,
                                               ValueFunction valueFun, CostFunction costFun,
                                               GoodType prizeType) {
    return Create(name, defaultLevel, NoMaxLevel, parentNode, std::move(valueFun),
                  std::move(costFun), prizeType);
}

GrowUpdataWithGood* GrowUpdataWithGood::Create(const std::string& name, int defaultLevel,
                                               int maxLevel, Loomkit::DataNode* parentNode,
                                               ValueFunction valueFun, CostFunction costFun,
                                               GoodType prizeType) {
    // The good is looked up once, at creation, and the record keeps this pointer for its later
    // payments.
    return Create(name, defaultLevel, maxLevel, parentNode, std::move(valueFun), std::move(costFun),
                  EconomyModules::Goods().GetGoodInfo(prizeType));
}

GrowUpdataWithGood* GrowUpdataWithGood::Create(const std::string& name, int defaultLevel,
                                               int maxLevel, Loomkit::DataNode* parentNode,
                                               ValueFunction valueFun, CostFunction costFun,
                                               GoodInfo* goodInfo) {
    return CreatePaidRecord<GrowUpdataWithGood>(name, defaultLevel, maxLevel, parentNode,
                                                std::move(valueFun), std::move(costFun), goodInfo);
}

GoodType GrowUpdataWithGood::GetGoodType() const {
    // Without a good the type is None, and GetLevelUpCost passes that on to the cost function.
    return m_GoodInfo ? m_GoodInfo->GetGoodType() : GoodType::None;
}

GoodStruct GrowUpdataWithGood::GetLevelUpCost(int level) const {
    return m_GetGrowUpLevelCostFun(level == -1 ? Level() : level, GetGoodType());
}

bool GrowUpdataWithGood::EnoughCount() const {
    // The null test comes first, so a record without a good counts as unaffordable and UpLevel
    // stops before it uses the pointer. An exact balance is enough: a cost of 50 passes with 50
    // held.
    return m_GoodInfo && GetLevelUpCost().Count <= m_GoodInfo->Count();
}

void GrowUpdataWithGood::UpLevel() {
    if (IsMaxLevel() || !EnoughCount()) return;
    // Charged before the level changes, because the cost is worked out from the current level.
    // After a step from 3 to 4, the price for level 4 would be taken instead of the one for level
    // 3.
    m_GoodInfo->AddCount(-GetLevelUpCost().Count, "");
    GrowUpdata::UpLevel(1);
}

void GrowUpdataWithGood::Clear() {
    m_GetGrowUpLevelCostFun = nullptr;
    m_GoodInfo = nullptr;
    GrowUpdata::Clear();
}
