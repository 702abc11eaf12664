/*
 * Ties event subscriptions to the life of a procedure. OnInit creates one subscriber that serves
 * every entry until OnDestroy releases it, so OnInit must run before OnEnter or Subscribe.
 */
#include "framework/core/procedure/procedure_subscriber_base.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/procedure/enter_procedure_event_arg.h"

namespace Loomkit {

void ProcedureSubscriberBase::OnInit(IFsm<IProcedureManager>* procedureOwner) {
    fsm = procedureOwner;
    m_EventSubscriber = EventSubscriber::Create(this);
}

void ProcedureSubscriberBase::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
    fsm = procedureOwner;
    Subscribe(ChangeProcedureEventArg::EventId(),
              GameEventHandler::Bind<&ProcedureSubscriberBase::OnChangeProcedure>(this));
    // typeid on the object yields the most derived class, so the event names the concrete
    // procedure, not this base.
    LoomkitEntry::GetModule<IEventManager>()->Fire(
        this, EnterProcedureEventArg::Create(&Type::Of(typeid(*this))));
}

void ProcedureSubscriberBase::OnLeave(IFsm<IProcedureManager>*, bool isShutdown) {
    // On shutdown this is skipped, and the subscriber itself goes in OnDestroy.
    if (!isShutdown && m_EventSubscriber != nullptr) {
        m_EventSubscriber->UnSubscribeAll();
        m_EventSubscriber->UnAllRegister();
    }
}

void ProcedureSubscriberBase::OnDestroy(IFsm<IProcedureManager>*) {
    if (m_EventSubscriber != nullptr) {
        ReferencePool::Release(m_EventSubscriber);
        m_EventSubscriber = nullptr;
    }
}

void ProcedureSubscriberBase::Subscribe(int id, const GameEventHandler& handler) {
    m_EventSubscriber->Subscribe(id, handler);
}

void ProcedureSubscriberBase::OnChangeProcedure(void*, ChangeProcedureEventArg& e) {
    // Stored before the change so the next procedure can find it on entry. With an empty name the
    // value stays with the event.
    if (!e.DataName().empty()) { fsm->SetData(e.DataName(), e.TakeDataValue()); }
    ChangeState(fsm, e.ProcedureType());
}

}  // namespace Loomkit
