#pragma once

#include <functional>
#include <string>

#include "economy/good_struct.h"
#include "economy/unlock_data.h"

class GoodInfo;

// A flag bought at once with a good.
class UnlockDataWithGood final : public UnlockData {
public:
    using CostFunction = std::function<GoodStruct(GoodType kind)>;

    // Paid with the player-level good of `prizeType` under the current good key.
    static UnlockDataWithGood* Create(const std::string& name, bool defaultUnlock,
                                      Loomkit::DataNode* parentNode, CostFunction costFun,
                                      GoodType prizeType);
    static UnlockDataWithGood* Create(const std::string& name, bool defaultUnlock,
                                      Loomkit::DataNode* parentNode, CostFunction costFun,
                                      GoodInfo* goodInfo);

    GoodType GetGoodType() const;
    GoodInfo* GetGoodInfo() const { return m_GoodInfo; }

    GoodStruct GetUnlockCost() const;
    bool EnoughCount() const;
    bool CheckCanUnlock() const { return !Unlocked() && EnoughCount(); }
    // Pays and sets the flag when affordable. It does not look at the flag: callers ask
    // CheckCanUnlock first.
    void Unlock() override;
    // Sets the flag without paying.
    void UnlockPassGold() { SetUnlocked(); }

    void Clear() override;

private:
    CostFunction m_getUnlockCostFun;
    GoodInfo* m_GoodInfo = nullptr;
};
