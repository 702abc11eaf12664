/*
 * Hands the scene templates to WorldSceneHooks, shows the current world and holds the procedure
 * until the path scan is over. isRefreshPath joins the two halves: RefreshPath clears it while
 * scanning and sets it again at the end, and OnUpdate goes no further until it is true. Then the
 * loading background is hidden and play begins.
 */
#include "app/procedure_main.h"

#include <any>
#include <string>

#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "engine/core/game_object.h"
#include "engine/nav/pathfinder.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/world_data.h"
#include "scene/world_entity.h"
#include "scene/world_scene_hooks.h"
#include "world/const_class_value.h"
#include "world/data_world.h"

void ProcedureMain::OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) {
    ProcedureSubscriberBase::OnEnter(procedureOwner);
    const int worldId =
        Lauch::World != nullptr ? Lauch::World->CurrentWorldID().Value() : kFirstWorldId;
    const std::string assetName = ConstClassValue::GetTemplateWorldStr(worldId);
    if (Lauch::App != nullptr) {
        // The hooks are filled before the world is shown below, so the templates are in place by
        // then.
        WorldSceneHooks::ClientCharacterTemplate = Lauch::App->ClientControlCharacter;
        WorldSceneHooks::GuideTemplate = Lauch::App->GuideObj;
        WorldSceneHooks::CustomerTemplates = Lauch::App->CustomerList;
        WorldSceneHooks::VipCustomerTemplates = Lauch::App->VipCustomerList;
        WorldSceneHooks::HireTemplate = Lauch::App->HireCharacter;
        WorldSceneHooks::CashierTemplate = Lauch::App->CashCharacter;
        WorldSceneHooks::MoneyTemplate = Lauch::App->moneyObj;
        WorldSceneHooks::AdRewardTemplates = Lauch::App->AdRewardObjs;
        WorldSceneHooks::AdRewardTime = Lauch::App->AdRewardTime;
        WorldSceneHooks::SharmpooTemplate = Lauch::App->Sharmpoo;
    }
    // Lets go of the previous world first, so the handle is empty if no new one can be shown.
    entity.Reset();
    if (Lauch::Entity != nullptr) {
        WorldData* data = WorldData::Create(worldId);
        WorldEntity* shown =
            Lauch::Entity->ShowEntityFormConfig<WorldEntity>(assetName, std::any(data));
        // No entity came of the data, so it goes back to the reference pool here.
        if (shown == nullptr) Loomkit::ReferencePool::Release(data);
        entity.Reset(shown);
    }
    // True covers the case where no world could be shown: no scan is started then, and the next
    // update moves on instead of waiting for ever.
    isRefreshPath = true;
    if (WorldEntity* world = entity.Get()) world->StartRoutine(RefreshPath());
}

void ProcedureMain::OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                             float elapseSeconds, float realElapseSeconds) {
    ProcedureSubscriberBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!isRefreshPath) return;
    if (Lauch::App != nullptr && Lauch::App->LoadingBg != nullptr)
        Lauch::App->LoadingBg->SetActive(false);
    ChangeState<ProcedureBattle>(procedureOwner);
}

// At the figures below, 100 ms at 4 ms a frame keeps the flag false for about 25 frames.
engine::Routine ProcedureMain::RefreshPath() {
    isRefreshPath = false;
    // A full salon's scan costs about 100 ms: spread over frames at about 4 ms a frame, in a
    // window behind the loading screen as well (bench/scene_bench, bench/frame_loop_bench).
    co_yield engine::Pathfinder::ScanRoutine();
    isRefreshPath = true;
}
