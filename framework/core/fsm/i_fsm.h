#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/base/type.h"
#include "framework/core/fsm/variable.h"

namespace Loomkit {

template <class T>
class FsmState;

// A state machine as its states and owner see it.
template <class T>
class IFsm {
public:
    virtual ~IFsm() = default;

    virtual const std::string& Name() const = 0;
    virtual std::string FullName() const = 0;
    // Given when the manager adds the machine; a pooled machine reused by another owner has
    // a new one, so a holder keeps it to destroy only its own machine.
    virtual std::uint64_t Serial() const = 0;
    virtual T* Owner() const = 0;
    virtual const Type* OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual FsmState<T>* CurrentState() const = 0;
    // Full class name of the current state, nullptr when there is none.
    virtual const std::string* CurrentStateName() const = 0;
    virtual float CurrentStateTime() const = 0;

    virtual void Start(const Type* stateType) = 0;
    virtual bool HasState(const Type* stateType) const = 0;
    virtual FsmState<T>* GetState(const Type* stateType) const = 0;
    virtual std::vector<FsmState<T>*> GetAllStates() const = 0;
    virtual void GetAllStates(std::vector<FsmState<T>*>& results) const = 0;

    virtual bool HasData(std::string_view name) const = 0;
    virtual Variable* GetData(std::string_view name) const = 0;
    // The machine takes ownership of data and releases any variable it replaces.
    virtual void SetData(std::string_view name, Variable* data) = 0;
    virtual bool RemoveData(std::string_view name) = 0;

    template <class TState>
    void Start() {
        Start(&Type::Of<TState>());
    }
    template <class TState>
    bool HasState() const {
        return HasState(&Type::Of<TState>());
    }
    template <class TState>
    TState* GetState() const {
        return dynamic_cast<TState*>(GetState(&Type::Of<TState>()));
    }
    template <class TData>
    TData* GetData(std::string_view name) const {
        return dynamic_cast<TData*>(GetData(name));
    }
    template <class TData>
    void SetData(std::string_view name, TData* data) {
        SetData(name, static_cast<Variable*>(data));
    }
};

}  // namespace Loomkit
