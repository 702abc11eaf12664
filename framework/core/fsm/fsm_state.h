#pragma once

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/type.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/core/pool/i_reference.h"

namespace Loomkit {

template <class T>
class Fsm;

// Base of every state of a machine owned by a T. The machine calls the hooks; a state
// moves the machine on with ChangeState. States are pooled: the machine owns its states
// and returns them to the reference pool when it is destroyed.
template <class T>
class FsmState : public IReference {
public:
    using FsmOwnerType = T;

    void Clear() override {}

protected:
    virtual void OnInit(IFsm<T>* /*fsm*/) {}
    virtual void OnEnter(IFsm<T>* /*fsm*/) {}
    virtual void OnUpdate(IFsm<T>* /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(IFsm<T>* /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(IFsm<T>* /*fsm*/) {}

    template <class TState>
    void ChangeState(IFsm<T>* fsm) {
        ChangeState(fsm, &Type::Of<TState>());
    }

    void ChangeState(IFsm<T>* fsm, const Type* stateType) {
        Fsm<T>* machine = dynamic_cast<Fsm<T>*>(fsm);
        if (machine == nullptr) { throw LoomkitException("FSM is invalid."); }
        if (stateType == nullptr) { throw LoomkitException("State type is invalid."); }
        machine->ChangeState(stateType);
    }

    template <class>
    friend class Fsm;
};

}  // namespace Loomkit

// States change their machine through Fsm, so a state's users see it complete.
#include "framework/core/fsm/fsm.h"
