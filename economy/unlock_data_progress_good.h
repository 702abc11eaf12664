#pragma once

#include <functional>
#include <string>

#include "economy/good_struct.h"
#include "economy/unlock_data.h"
#include "framework/runtime/saved/bindable_double_save.h"

class GoodInfo;

// A flag paid in instalments; GetGold is what has been paid toward it (the full cost once
// unlocked).
class UnlockDataProgressGood final : public UnlockData {
public:
    using CostFunction = std::function<GoodStruct(GoodType kind)>;

    static UnlockDataProgressGood* Create(const std::string& name, bool defaultUnlock,
                                          Loomkit::DataNode* parentNode, CostFunction costFun,
                                          GoodInfo* goodInfo);

    GoodType GetGoodType() const;
    GoodInfo* GetGoodInfo() const { return m_GoodInfo; }
    LoomkitRuntime::BindableDoubleSave& GetGold() { return *m_GetGold; }

    GoodStruct GetUnlockCost() const;
    // Pays up to `gold` (at most what the good holds) and unlocks once the cost is paid.
    void AddGetGold(double gold);
    // Sets the flag and shows the cost as paid, however the unlock came.
    void Unlock() override;

    void Clear() override;

private:
    CostFunction m_getUnlockCostFun;
    GoodInfo* m_GoodInfo = nullptr;
    LoomkitRuntime::BindableDoubleSave* m_GetGold = nullptr;
};
