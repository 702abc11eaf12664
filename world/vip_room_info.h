#pragma once

#include <string>

#include "world/work_module_info.h"

// The VIP room: one station served by the shop manager or the player.
class VipRoomInfo final : public WorkModuleInfo {
public:
    static VipRoomInfo* Create(::GoodInfo* goodInfo, Loomkit::DataNode* parent);

    GoodStruct GetUnlockCost(GoodType type) override;
    float GetLevelValue(int level, const std::string& data) override;
    GoodStruct GetLevelUpCost(int level, GoodType type) override;
    // Seconds to clear the hair left after a service.
    float GetClearRubbishTime();
};
