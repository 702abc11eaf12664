#pragma once

#include "scene/base_module_child.h"
#include "scene/station_binds.h"
#include "world/area_info.h"

// A decor zone that opens more of the floor once bought.
class AreaEntityChild final : public BaseModuleChild<AreaBind, AreaInfo> {
public:
    // The level-up panel was closed since the area became unlockable.
    bool isCloseUI = false;

    void Clear() override {
        isCloseUI = false;
        BaseModuleChild::Clear();
    }

protected:
    bool WaitsForGuideDelay() const override { return false; }
};
