#pragma once

#include "scene/station_binds.h"
#include "scene/work_module_child.h"
#include "world/mask_info.h"

// A mask station: a bed where the customer lies with a face mask.
class MaskEntityChild final : public WorkModuleChild<MaskBind, MaskInfo> {
public:
    // A service was finished here.
    bool CompleteWork = false;
    int WorkLevel() const override { return 1; }
    double MoneyValue() const override { return 10.0; }
    int GetWorkAnimationParameters() const override { return ConstClassValue::Animation_IsMask; }

    void Clear() override;
};
