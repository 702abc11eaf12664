#pragma once

#include "scene/station_binds.h"
#include "scene/work_module_child.h"
#include "world/cut_hair_info.h"

// A cutting station: a barber chair before its mirror; every cut leaves hair on the floor.
class CutHairEntityChild final : public WorkModuleChild<CutHairBind, CutHairInfo> {
public:
    // A service was finished here; the unlock point may show.
    bool CompleteWork = false;
    bool canUnlock = false;
    int WorkLevel() const override { return 1; }
    double MoneyValue() const override { return 10.0; }
    int GetWorkAnimationParameters() const override { return ConstClassValue::Animation_IsCutHair; }

    void Clear() override;
};
