/*
 * Passes state machine queries, creation and destruction from the scene to the module found in
 * Awake. The calls reach it through Manager, so before Awake, or after the modules shut down, they
 * throw a LoomkitException instead of returning zero, false or nullptr. The component keeps no
 * list of machines itself, so results reflect the module's state at the time of the call.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/base/module_ref.h"
#include "framework/core/fsm/i_fsm_manager.h"
#include "framework/runtime/components/loomkit_component.h"

namespace LoomkitRuntime {

// The scene side of the state machine module; every call goes to the module unchanged.
class FsmComponent final : public LoomkitComponent {
public:
    void Awake() override;

    int Count() const { return Manager().Count(); }
    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return Manager().HasFsm<T>(name);
    }
    // For callers that know the owner's class only at run time; the matching GetFsm returns the
    // untyped FsmBase.
    bool HasFsm(const Loomkit::Type* ownerType, std::string_view name = {}) const {
        return Manager().HasFsm(ownerType, name);
    }
    template <class T>
    Loomkit::IFsm<T>* GetFsm(std::string_view name = {}) const {
        return Manager().GetFsm<T>(name);
    }
    Loomkit::FsmBase* GetFsm(const Loomkit::Type* ownerType, std::string_view name = {}) const {
        return Manager().GetFsm(ownerType, name);
    }
    std::vector<Loomkit::FsmBase*> GetAllFsms() const { return Manager().GetAllFsms(); }
    void GetAllFsms(std::vector<Loomkit::FsmBase*>& results) const {
        Manager().GetAllFsms(results);
    }
    template <class T>
    Loomkit::IFsm<T>* CreateFsm(T* owner, const std::vector<Loomkit::FsmState<T>*>& states) {
        return Manager().CreateFsm<T>(owner, states);
    }
    // T is deduced from both owner and states, so a derived owner pointer with states of its base
    // class does not compile unless T is written out.
    template <class T>
    Loomkit::IFsm<T>* CreateFsm(std::string_view name, T* owner,
                                const std::vector<Loomkit::FsmState<T>*>& states) {
        return Manager().CreateFsm<T>(name, owner, states);
    }
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return Manager().DestroyFsm<T>(name);
    }
    template <class T>
    bool DestroyFsm(Loomkit::IFsm<T>* fsm) {
        return Manager().DestroyFsm<T>(fsm);
    }
    template <class T>
    bool DestroyFsm(Loomkit::IFsm<T>* fsm, std::uint64_t serial) {
        return Manager().DestroyFsm<T>(fsm, serial);
    }
    bool DestroyFsm(const Loomkit::Type* ownerType, std::string_view name = {}) {
        return Manager().DestroyFsm(ownerType, name);
    }
    // Chosen for an untyped pointer, while an IFsm<T>* picks the template. A bare nullptr does not
    // compile, being ambiguous with the Type overload.
    bool DestroyFsm(Loomkit::FsmBase* fsm) { return Manager().DestroyFsm(fsm); }
    bool DestroyFsm(Loomkit::FsmBase* fsm, std::uint64_t serial) {
        return Manager().DestroyFsm(fsm, serial);
    }

private:
    // Const, yet it returns a mutable reference: a const component can still reach the module's
    // changing calls.
    Loomkit::IFsmManager& Manager() const;

    // Reads as none once the framework has shut its modules down.
    Loomkit::ModuleRef<Loomkit::IFsmManager> m_FsmManager;
};

}  // namespace LoomkitRuntime
