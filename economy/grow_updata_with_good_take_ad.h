#pragma once

#include "economy/grow_updata_with_good.h"
#include "framework/runtime/saved/bindable_int_save.h"

// A paid level that can also be earned by watching NeedAdCount ads.
class GrowUpdataWithGoodTakeAd final : public GrowUpdataWithGood {
public:
    static GrowUpdataWithGoodTakeAd* Create(const std::string& name, int defaultLevel, int maxLevel,
                                            Loomkit::DataNode* parentNode, ValueFunction valueFun,
                                            CostFunction costFun, GoodInfo* goodInfo, int adCount);

    LoomkitRuntime::BindableIntSave& CurrentWatchAdCount() { return *m_CurrentWatchAdCount; }
    int NeedAdCount() const { return m_NeedAdCount; }

    // Counts one watched ad; true when it completed a free level.
    bool UpLevelByAd();

    void Clear() override;

private:
    LoomkitRuntime::BindableIntSave* m_CurrentWatchAdCount = nullptr;
    int m_NeedAdCount = 0;
};
