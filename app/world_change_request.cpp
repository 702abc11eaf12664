/*
 * Turns a world change into procedure-change events. Fire wraps the caller's closure in a
 * VarObject and sends it along with the switch to ProcedureTransition. The closures built here
 * update Lauch::World and end with GoToMain, which asks for ProcedureMain.
 */
#include "app/world_change_request.h"

#include <any>
#include <utility>

#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "app/procedure_main.h"
#include "app/procedure_transition.h"
#include "framework/core/base/type.h"
#include "framework/core/fsm/var_object.h"
#include "framework/core/procedure/change_procedure_event_arg.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/components/procedure_component.h"
#include "world/data_world.h"

void WorldChangeRequest::Fire(std::function<void()> change) {
    // One change at a time: a second request while the curtain covers the first would enter
    // the transition again and leave the first change's curtain waiting forever.
    if (Lauch::Procedure == nullptr ||
        dynamic_cast<ProcedureBattle*>(Lauch::Procedure->CurrentProcedure()) == nullptr) {
        // The request is dropped, not queued: `change` is discarded whenever the current procedure
        // is not ProcedureBattle, or no procedure component exists yet.
        LoomkitRuntime::Log::Warning("World change ignored: another one is under way.");
        return;
    }
    auto* value = Loomkit::VarObject::Create(std::any(std::move(change)));
    Lauch::Event->FireNow(
        nullptr, Loomkit::ChangeProcedureEventArg::Create(&Loomkit::Type::Of<ProcedureTransition>(),
                                                          TransitionAction, value));
}

void WorldChangeRequest::GoToMain() {
    Lauch::Event->FireNow(
        nullptr, Loomkit::ChangeProcedureEventArg::Create(&Loomkit::Type::Of<ProcedureMain>()));
}

void WorldChangeRequest::ToNextWorld() {
    Fire([] {
        // Lauch::World is read when the closure runs, not when it is requested. If it is null the
        // update is skipped, but GoToMain still runs so that the transition is followed by the
        // main procedure.
        if (Lauch::World != nullptr) Lauch::World->UnlockNextWorld();
        GoToMain();
    });
}

void WorldChangeRequest::ToLastWorld() {
    Fire([] {
        if (Lauch::World != nullptr) Lauch::World->ShowLastWorld();
        GoToMain();
    });
}
