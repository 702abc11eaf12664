/*
 * Turns a world change request into one TransitionData: the scene clearing, the requested change
 * and a routine that ends when play is back. The change travels as a std::function in the state
 * machine's data under TransitionAction; it is copied on entry and its entry removed on leaving,
 * so a later transition does not pick up an old one.
 */
#include "app/procedure_transition.h"

#include <any>
#include <functional>

#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "app/scene_clearer.h"
#include "app/world_change_request.h"
#include "framework/core/fsm/var_object.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "ui/transition_data.h"
#include "ui/ui_transition.h"

void ProcedureTransition::OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) {
    ProcedureSubscriberBase::OnEnter(procedureOwner);
    std::function<void()> change;
    if (auto* action =
            procedureOwner->GetData<Loomkit::VarObject>(WorldChangeRequest::TransitionAction)) {
        // The pointer form of any_cast gives null instead of throwing when the value holds another
        // type; change then stays empty.
        if (const auto* callback = std::any_cast<std::function<void()>>(&action->Value()))
            change = *callback;
    }
    data = TransitionData::Create(&SceneClearer::ClearScene, std::move(change), WaitForBattle());
    if (Lauch::UI != nullptr) Lauch::UI->OpenUIForm<UITransition>(std::any(data), true);
}

void ProcedureTransition::OnLeave(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                                  bool isShutdown) {
    ProcedureSubscriberBase::OnLeave(procedureOwner, isShutdown);
    procedureOwner->RemoveData(WorldChangeRequest::TransitionAction);
    data = nullptr;
}

engine::Routine ProcedureTransition::WaitForBattle() {
    // A missing procedure component, or any other current procedure, means another round of
    // waiting.
    while (Lauch::Procedure == nullptr ||
           dynamic_cast<ProcedureBattle*>(Lauch::Procedure->CurrentProcedure()) == nullptr)
        co_yield nullptr;
}
