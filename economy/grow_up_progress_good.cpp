/*
 * Lets a level be paid for in parts. The sum paid so far is a saved double beside the saved level,
 * and each payment moves units from the good into it. AddGetGold drives this: once the sum reaches
 * the cost it calls UpLevel, which empties the sum and raises the level by one through the base
 * class.
 */
#include "economy/grow_up_progress_good.h"

#include <algorithm>

#include "economy/good_info.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/pool/reference_pool.h"

GrowUpProgressGood* GrowUpProgressGood::Create(const std::string& name, int defaultLevel,
                                               int maxLevel, Loomkit::DataNode* parentNode,
                                               ValueFunction valueFun, CostFunction costFun,
                                               GoodInfo* goodInfo) {
    auto* record = CreateRecord<GrowUpProgressGood>(name, defaultLevel, maxLevel, parentNode,
                                                    std::move(valueFun));
    record->m_GetGrowUpLevelCostFun = std::move(costFun);
    record->m_GoodInfo = goodInfo;
    // Must come after CreateRecord, because SaveKeyOf reads the full name of the record's node.
    record->m_GetGold =
        LoomkitRuntime::BindableDoubleSave::Create(record->SaveKeyOf("_GetGold"), 0);
    return record;
}

GoodType GrowUpProgressGood::GetGoodType() const {
    return m_GoodInfo ? m_GoodInfo->GetGoodType() : GoodType::None;
}

GoodStruct GrowUpProgressGood::GetLevelUpCost(int level) const {
    return m_GetGrowUpLevelCostFun(level == -1 ? Level() : level, GetGoodType());
}

void GrowUpProgressGood::AddGetGold(double gold) {
    if (gold > m_GoodInfo->Count()) {
        Loomkit::LoomkitLog::Error("gold:{0} but goodInfo:{1} is not enough", gold,
                                   m_GoodInfo->Count());
        return;
    }
    // Nothing is taken for a level that cannot be reached, nor paid back by a negative amount.
    if (IsMaxLevel()) return;
    const double cost = GetLevelUpCost().Count;
    // Capped at what is still owed: with a cost of 100, 70 already paid and 50 offered, take is 30
    // and the good keeps the other 20.
    const double take = std::min(cost - m_GetGold->Value(), gold);
    if (take > 0) {
        m_GetGold->Value(m_GetGold->Value() + take);
        m_GoodInfo->AddCount(-take, "");
    }
    // Kept outside the check on take, so a step that is already covered, such as one with a cost
    // of 0, still goes through when nothing is taken.
    if (cost <= m_GetGold->Value()) UpLevel();
}

void GrowUpProgressGood::UpLevel() {
    m_GetGold->Value(0);
    GrowUpdata::UpLevel(1);
}

void GrowUpProgressGood::Clear() {
    m_GetGrowUpLevelCostFun = nullptr;
    m_GoodInfo = nullptr;
    if (m_GetGold) Loomkit::ReferencePool::Release(m_GetGold);
    // Nulled after the release so that a second Clear does not hand the same object back twice.
    m_GetGold = nullptr;
    GrowUpdata::Clear();
}
