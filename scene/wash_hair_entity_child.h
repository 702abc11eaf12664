#pragma once

#include "scene/station_binds.h"
#include "scene/work_module_child.h"
#include "world/wash_hair_info.h"

// A washing station: a reclining chair with its basin; washes use shampoo bottles standing at it.
class WashHairEntityChild final : public WorkModuleChild<WashHairBind, WashHairInfo> {
public:
    // A service was finished here; the unlock point may show.
    bool CompleteWork = false;
    bool canUnlock = false;
    int WorkLevel() const override { return 1; }
    double MoneyValue() const override { return 10.0; }
    int GetWorkAnimationParameters() const override {
        return ConstClassValue::Animation_IsWashHair;
    }

    void Clear() override;
};
