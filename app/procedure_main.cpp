#include "app/procedure_main.h"

#include <string>

#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "engine/core/game_object.h"
#include "engine/nav/pathfinder.h"
#include "scene/world_entity.h"

void ProcedureMain::OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) {
    ProcedureSubscriberBase::OnEnter(procedureOwner);
    const int worldId = kFirstWorldId;
    entity = WorldEntity::Show("World" + std::to_string(worldId), worldId);
    isRefreshPath = true;
    if (entity != nullptr) entity->StartRoutine(RefreshPath());
}

void ProcedureMain::OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner, float elapseSeconds,
                             float realElapseSeconds) {
    ProcedureSubscriberBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!isRefreshPath) return;
    if (Lauch::App != nullptr && Lauch::App->LoadingBg != nullptr) Lauch::App->LoadingBg->SetActive(false);
    ChangeState<ProcedureBattle>(procedureOwner);
}

void ProcedureMain::HideWorld() {
    if (entity == nullptr) return;
    entity->Hide();
    entity = nullptr;
}

engine::Routine ProcedureMain::RefreshPath() {
    isRefreshPath = false;
    co_yield engine::Pathfinder::ScanRoutine();
    isRefreshPath = true;
}
