/*
 * Logs on entry and hands over to the splash procedure on the first update, with no condition to
 * wait for.
 */
#include "app/procedure_launch.h"

#include "app/procedure_splash.h"
#include "framework/runtime/components/log.h"

void ProcedureLaunch::OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) {
    ProcedureSubscriberBase::OnEnter(procedureOwner);
    LoomkitRuntime::Log::Info("ProcedureLaunch star");
}

void ProcedureLaunch::OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                               float elapseSeconds, float realElapseSeconds) {
    ProcedureSubscriberBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // Last in the method, so nothing here runs after the change of state.
    ChangeState<ProcedureSplash>(procedureOwner);
}
