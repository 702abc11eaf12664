#pragma once

#include <any>

#include "framework/runtime/components/component_ref.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "scene/service_binds.h"
#include "scene/service_point_child.h"

namespace LoomkitRuntime {
class EntityComponent;
}

// The trash can by the washing row: a bottle nobody needs is thrown in.
class TrashCanChild final : public ServicePointChild<TrashCanBind>, public IAddSharmpooInterface {
public:
    static constexpr float ThrowHeight = 5.f;

    void OnShow(const std::any& userData) override;

    bool CanAddSharmpoo() const override { return true; }
    // The bottle flies into the can, the effect plays and the bottle is gone.
    void AddSharmpoo(LoomkitRuntime::EntityLogic* bottle) override;

private:
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
};
