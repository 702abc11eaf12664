#pragma once

#include <functional>
#include <string>

#include "economy/good_struct.h"
#include "economy/grow_updata.h"

class GoodInfo;

// A level bought one level at a time with a good.
class GrowUpdataWithGood : public GrowUpdata {
public:
    using CostFunction = std::function<GoodStruct(int level, GoodType kind)>;

    // Paid with the player-level good of `prizeType` under the current good key.
    static GrowUpdataWithGood* Create(const std::string& name, int defaultLevel,
                                      Loomkit::DataNode* parentNode, ValueFunction valueFun,
                                      CostFunction costFun, GoodType prizeType);
    static GrowUpdataWithGood* Create(const std::string& name, int defaultLevel, int maxLevel,
                                      Loomkit::DataNode* parentNode, ValueFunction valueFun,
                                      CostFunction costFun, GoodType prizeType);
    static GrowUpdataWithGood* Create(const std::string& name, int defaultLevel, int maxLevel,
                                      Loomkit::DataNode* parentNode, ValueFunction valueFun,
                                      CostFunction costFun, GoodInfo* goodInfo);

    GoodType GetGoodType() const;
    GoodInfo* GetGoodInfo() const { return m_GoodInfo; }

    // -1 means the current level.
    GoodStruct GetLevelUpCost(int level = -1) const;
    bool EnoughCount() const;
    bool CheckCanLevelUp() const { return !IsMaxLevel() && EnoughCount(); }
    // Pays the current level's cost and adds one level; nothing when at the maximum or
    // unaffordable.
    void UpLevel();

    void Clear() override;

protected:
    template <class T>
    static T* CreatePaidRecord(const std::string& name, int defaultLevel, int maxLevel,
                               Loomkit::DataNode* parentNode, ValueFunction valueFun,
                               CostFunction costFun, GoodInfo* goodInfo) {
        T* record = CreateRecord<T>(name, defaultLevel, maxLevel, parentNode, std::move(valueFun));
        record->m_GetGrowUpLevelCostFun = std::move(costFun);
        record->m_GoodInfo = goodInfo;
        return record;
    }

private:
    CostFunction m_GetGrowUpLevelCostFun;
    GoodInfo* m_GoodInfo = nullptr;
};
