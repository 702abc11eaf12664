#pragma once

#include "scene/station_binds.h"
#include "scene/work_module_child.h"
#include "world/vip_room_info.h"

// The VIP room's chair: one VIP customer at a time, cut by a worker of level 2.
class VipCutHairEntityChild final : public WorkModuleChild<VipCutHairBind, VipRoomInfo> {
public:
    // A service was finished here.
    bool CompleteWork = false;
    int WorkLevel() const override { return 2; }
    double MoneyValue() const override { return 2.0; }
    int GetWorkAnimationParameters() const override { return ConstClassValue::Animation_IsCutHair; }

    void Clear() override;
};
