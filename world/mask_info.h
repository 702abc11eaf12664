/*
 * Declares a work station whose ID selects its unlock and level-up costs.
 */
#pragma once

#include <string>

#include "world/work_module_info.h"

// A face-mask bed.
class MaskInfo final : public WorkModuleInfo {
public:
    static MaskInfo* Create(int id, ::GoodInfo* goodInfo, Loomkit::DataNode* parent);

    int ID() const { return m_ID; }
    // Changing the ID changes the costs returned from then on; IDs 1 to 3 have table entries.
    void ID(int id) { m_ID = id; }

    GoodStruct GetUnlockCost(GoodType type) override;
    float GetLevelValue(int level, const std::string& data) override;
    GoodStruct GetLevelUpCost(int level, GoodType type) override;

    void Clear() override;

private:
    int m_ID = 0;
};
