/*
 * Adds a second way to gain a level: watched ads are counted in a saved integer, and a full set of
 * them gives one level without charging the good.
 */
#include "economy/grow_updata_with_good_take_ad.h"

#include "framework/core/pool/reference_pool.h"

GrowUpdataWithGoodTakeAd* GrowUpdataWithGoodTakeAd::Create(
    const std::string& name, int defaultLevel, int maxLevel, Loomkit::DataNode* parentNode,
    ValueFunction valueFun, CostFunction costFun, GoodInfo* goodInfo, int adCount) {
    auto* record = CreatePaidRecord<GrowUpdataWithGoodTakeAd>(name, defaultLevel, maxLevel,
                                                              parentNode, std::move(valueFun),
                                                              std::move(costFun), goodInfo);
    record->m_NeedAdCount = adCount;
    record->m_CurrentWatchAdCount =
        LoomkitRuntime::BindableIntSave::Create(record->SaveKeyOf("_adCount"), 0);
    return record;
}

bool GrowUpdataWithGoodTakeAd::UpLevelByAd() {
    m_CurrentWatchAdCount->Value(m_CurrentWatchAdCount->Value() + 1);
    if (m_CurrentWatchAdCount->Value() < m_NeedAdCount) return false;
    // Subtracts the needed number instead of zeroing, so a surplus carries over: with 3 needed and
    // a saved count of 4, the next ad makes 5 and leaves 2.
    m_CurrentWatchAdCount->Value(m_CurrentWatchAdCount->Value() - m_NeedAdCount);
    // Names the base GrowUpdata on purpose, since the UpLevel inherited from GrowUpdataWithGood
    // would check the balance and take the price.
    GrowUpdata::UpLevel(1);
    return true;
}

void GrowUpdataWithGoodTakeAd::Clear() {
    if (m_CurrentWatchAdCount) Loomkit::ReferencePool::Release(m_CurrentWatchAdCount);
    m_CurrentWatchAdCount = nullptr;
    m_NeedAdCount = 0;
    GrowUpdataWithGood::Clear();
}
