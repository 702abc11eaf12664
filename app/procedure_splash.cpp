/*
 * Turns the loading background on and passes straight on to the preload procedure. Nothing here
 * turns it off again: after a full preload it stays up until ProcedureMain hides it once the path
 * scan is done.
 */
#include "app/procedure_splash.h"

#include "app/lauch.h"
#include "app/procedure_preload.h"
#include "engine/core/game_object.h"
#include "framework/runtime/components/log.h"

void ProcedureSplash::OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) {
    ProcedureSubscriberBase::OnEnter(procedureOwner);
    if (Lauch::App != nullptr && Lauch::App->LoadingBg != nullptr)
        Lauch::App->LoadingBg->SetActive(true);
    LoomkitRuntime::Log::Info("ProcedureSplash loading");
}

void ProcedureSplash::OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                               float elapseSeconds, float realElapseSeconds) {
    ProcedureSubscriberBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    ChangeState<ProcedurePreload>(procedureOwner);
}
