#pragma once

#include "engine/routine/routine.h"
#include "framework/core/procedure/procedure_subscriber_base.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/world_entity.h"

// Shows the world being played and moves on to play once its walkable graph is scanned.
class ProcedureMain final : public Loomkit::ProcedureSubscriberBase {
public:
    bool isRefreshPath = false;
    // The world being shown; empty once it is hidden (a world change).
    LoomkitRuntime::EntityHandle<WorldEntity> entity;

    // The world shown when no world data module runs.
    static constexpr int kFirstWorldId = 1;

protected:
    void OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) override;
    void OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;

private:
    engine::Routine RefreshPath();
};
