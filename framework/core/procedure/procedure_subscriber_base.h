#pragma once

#include "framework/core/events/event_subscriber.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/core/procedure/change_procedure_event_arg.h"
#include "framework/core/procedure/procedure_base.h"

namespace Loomkit {

// Base of the game's procedures. While a procedure is current it handles
// ChangeProcedureEventArg (storing the carried data first); it announces each entry with a
// queued EnterProcedureEventArg; subscriptions made through Subscribe last until it is left.
class ProcedureSubscriberBase : public ProcedureBase {
protected:
    void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
    void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
    void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
    void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;

    void Subscribe(int id, const GameEventHandler& handler);

    IFsm<IProcedureManager>* fsm = nullptr;
    EventSubscriber* m_EventSubscriber = nullptr;

private:
    void OnChangeProcedure(void* sender, ChangeProcedureEventArg& e);
};

}  // namespace Loomkit
