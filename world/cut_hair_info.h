#pragma once

#include <string>

#include "world/work_module_info.h"

// A hair-cutting station; some are unlocked or levelled with a rewarded ad.
class CutHairInfo final : public WorkModuleInfo {
public:
    static CutHairInfo* Create(int id, ::GoodInfo* goodInfo, Loomkit::DataNode* parent);

    int ID() const { return m_ID; }
    void ID(int id) { m_ID = id; }

    GoodStruct GetUnlockCost(GoodType type) override;
    float GetLevelValue(int level, const std::string& data) override;
    GoodStruct GetLevelUpCost(int level, GoodType type) override;
    // Seconds to clear the hair left after a cut.
    float GetClearRubbishTime();

    void Clear() override;

private:
    int m_ID = 0;
};
