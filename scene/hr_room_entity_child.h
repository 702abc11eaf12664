#pragma once

#include "scene/base_module_child.h"
#include "scene/station_binds.h"
#include "world/hr_room_info.h"

// The HR room: the player stands on its spot to hire and upgrade staff.
class HRRoomEntityChild final : public BaseModuleChild<HRRoomBind, HRRoomInfo> {
public:
    void OnShow(const std::any& userData) override;
    void Clear() override;

protected:
    bool WaitsForGuideDelay() const override { return false; }
};
