/*
 * Opens the four forms of play on entry and closes the same four on leaving, so both lists have to
 * be changed together.
 */
#include "app/procedure_battle.h"

#include "app/lauch.h"
#include "app/startup_watch.h"
#include "framework/runtime/ui/ui_component.h"
#include "ui/ui_guide_tip.h"
#include "ui/ui_main.h"
#include "ui/ui_move.h"
#include "ui/ui_player.h"

void ProcedureBattle::OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) {
    ProcedureSubscriberBase::OnEnter(procedureOwner);
    // Placed before the UI check, so the watch stops even without a UI component. On a later
    // entry, after a world change, the call does nothing.
    StartupWatch::End();
    if (Lauch::UI == nullptr) return;
    Lauch::UI->OpenUIForm<UIPlayer>({}, true);
    Lauch::UI->OpenUIForm<UIMain>({}, true);
    Lauch::UI->OpenUIForm<UIMove>({}, true);
    Lauch::UI->OpenUIForm<UIGuideTip>({}, true);
}

void ProcedureBattle::OnLeave(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                              bool isShutdown) {
    // On shutdown the forms are not closed from here.
    if (Lauch::UI != nullptr && !isShutdown) {
        Lauch::UI->CloseUIForm<UIPlayer>();
        Lauch::UI->CloseUIForm<UIMain>();
        Lauch::UI->CloseUIForm<UIMove>();
        Lauch::UI->CloseUIForm<UIGuideTip>();
    }
    ProcedureSubscriberBase::OnLeave(procedureOwner, isShutdown);
}
