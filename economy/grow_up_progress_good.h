#pragma once

#include <functional>
#include <string>

#include "economy/good_struct.h"
#include "economy/grow_updata.h"
#include "framework/runtime/saved/bindable_double_save.h"

class GoodInfo;

// A level whose next step is paid in instalments; GetGold is what has been paid toward it.
class GrowUpProgressGood final : public GrowUpdata {
public:
    using CostFunction = std::function<GoodStruct(int level, GoodType kind)>;

    static GrowUpProgressGood* Create(const std::string& name, int defaultLevel, int maxLevel,
                                      Loomkit::DataNode* parentNode, ValueFunction valueFun,
                                      CostFunction costFun, GoodInfo* goodInfo);

    GoodType GetGoodType() const;
    GoodInfo* GetGoodInfo() const { return m_GoodInfo; }
    LoomkitRuntime::BindableDoubleSave& GetGold() { return *m_GetGold; }

    // -1 means the current level.
    GoodStruct GetLevelUpCost(int level = -1) const;
    // Pays up to `gold` toward the next level and levels up once it is paid. A payment larger
    // than the good holds is refused with an error.
    void AddGetGold(double gold);
    // Starts the next level from nothing paid.
    void UpLevel();

    void Clear() override;

private:
    CostFunction m_GetGrowUpLevelCostFun;
    GoodInfo* m_GoodInfo = nullptr;
    LoomkitRuntime::BindableDoubleSave* m_GetGold = nullptr;
};
