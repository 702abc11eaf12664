#include "app/world_change_request.h"

#include <any>
#include <utility>

#include "app/lauch.h"
#include "app/procedure_main.h"
#include "app/procedure_transition.h"
#include "framework/core/base/type.h"
#include "framework/core/fsm/var_object.h"
#include "framework/core/procedure/change_procedure_event_arg.h"
#include "framework/runtime/components/event_component.h"
#include "world/data_world.h"

void WorldChangeRequest::Fire(std::function<void()> change) {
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
