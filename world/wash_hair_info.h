/*
 * Declares the work station that adds an ID and a saved shampoo stock to WorkModuleInfo; the ID
 * selects the prices.
 */
#pragma once

#include <string>

#include "world/station_economy.h"
#include "world/work_module_info.h"

namespace LoomkitRuntime {
class BindableIntSave;
}

// A hair-washing station and its stock of shampoo bottles.
class WashHairInfo final : public WorkModuleInfo {
public:
    static constexpr int MaxSharmpooCount = StationEconomy::MaxSharmpooCount;

    static WashHairInfo* Create(int id, ::GoodInfo* goodInfo, Loomkit::DataNode* parent);

    int ID() const { return m_ID; }
    // Changes later price lookups, but not the node name that Create formatted from its own id
    // argument.
    void ID(int id) { m_ID = id; }
    // Dereferences without a check, so call it only after InitOtherInfo and before Clear.
    LoomkitRuntime::BindableIntSave& SharmpooCount() const { return *m_SharmpooCount; }

    void InitOtherInfo() override;
    GoodStruct GetUnlockCost(GoodType type) override;
    float GetLevelValue(int level, const std::string& data) override;
    GoodStruct GetLevelUpCost(int level, GoodType type) override;

    void Clear() override;

private:
    int m_ID = 0;
    LoomkitRuntime::BindableIntSave* m_SharmpooCount = nullptr;
};
