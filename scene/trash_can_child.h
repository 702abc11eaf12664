#pragma once

#include "scene/i_sharmpoo_interfaces.h"
#include "scene/service_binds.h"
#include "scene/service_point_child.h"

// The trash can by the washing row: a bottle nobody needs is thrown in.
class TrashCanChild final : public ServicePointChild<TrashCanBind>, public IAddSharmpooInterface {
public:
    static constexpr float ThrowHeight = 5.f;

    bool CanAddSharmpoo() const override { return true; }
    // The bottle flies into the can, the effect plays and the bottle is gone.
    void AddSharmpoo(LoomkitRuntime::EntityLogic* bottle) override;
};
