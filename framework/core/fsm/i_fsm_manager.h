#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/type.h"
#include "framework/core/fsm/fsm.h"
#include "framework/core/fsm/fsm_base.h"
#include "framework/core/fsm/fsm_state.h"
#include "framework/core/fsm/i_fsm.h"

namespace Loomkit {

// The state machine module: creates, finds, steps and destroys machines keyed by owner
// type and name (the empty name when none is given).
class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int Count() const = 0;
    virtual bool HasFsm(const Type* ownerType, std::string_view name = {}) const = 0;
    virtual FsmBase* GetFsm(const Type* ownerType, std::string_view name = {}) const = 0;
    virtual std::vector<FsmBase*> GetAllFsms() const = 0;
    virtual void GetAllFsms(std::vector<FsmBase*>& results) const = 0;
    virtual bool DestroyFsm(const Type* ownerType, std::string_view name = {}) = 0;
    // Destroys the machine only while it is the live one under its key.
    virtual bool DestroyFsm(FsmBase* fsm) = 0;
    // The same, and only while the machine still has the serial the caller kept from its
    // creation: a stale pointer to a machine the pool gave to another owner destroys nothing.
    virtual bool DestroyFsm(FsmBase* fsm, std::uint64_t serial) = 0;

    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return HasFsm(&Type::Of<T>(), name);
    }
    template <class T>
    IFsm<T>* GetFsm(std::string_view name = {}) const {
        return dynamic_cast<Fsm<T>*>(GetFsm(&Type::Of<T>(), name));
    }
    template <class T>
    IFsm<T>* CreateFsm(T* owner, const std::vector<FsmState<T>*>& states) {
        return CreateFsm<T>(std::string_view(), owner, states);
    }
    // The machine takes ownership of the states.
    template <class T>
    IFsm<T>* CreateFsm(std::string_view name, T* owner, const std::vector<FsmState<T>*>& states) {
        CheckNotExisting(&Type::Of<T>(), name);
        Fsm<T>* fsm = Fsm<T>::Create(name, owner, states);
        AddFsm(fsm);
        return fsm;
    }
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(&Type::Of<T>(), name);
    }
    template <class T>
    bool DestroyFsm(IFsm<T>* fsm) {
        if (fsm == nullptr) { throw LoomkitException("FSM is invalid."); }
        return DestroyFsm(fsm, fsm->Serial());
    }
    template <class T>
    bool DestroyFsm(IFsm<T>* fsm, std::uint64_t serial) {
        if (fsm == nullptr) { throw LoomkitException("FSM is invalid."); }
        return DestroyFsm(static_cast<FsmBase*>(static_cast<Fsm<T>*>(fsm)), serial);
    }

protected:
    virtual void CheckNotExisting(const Type* ownerType, std::string_view name) const = 0;
    virtual void AddFsm(FsmBase* fsm) = 0;
};

}  // namespace Loomkit
