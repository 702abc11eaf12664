#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/fsm/fsm_state.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/components/game_entry.h"

namespace CharacterStates {

// The machine a character owns while it is shown: built on show, destroyed on hide. The serial
// taken at build time lets the hide leave alone a machine the framework has already shut down
// (and whose slot may hold a newer machine by now).
template <class TOwner>
class CharacterFsm final {
public:
    using IFsm = Loomkit::IFsm<TOwner>;
    using States = std::vector<Loomkit::FsmState<TOwner>*>;

    // Builds the machine `name` of `owner` from the states createStates puts in the list it is
    // given (asked only when a machine can be built) and starts it in TStart. None without the
    // state machine module. The list is kept between shows, so a show allocates no list.
    template <class TStart>
    IFsm* Build(std::string_view name, TOwner* owner, void (*createStates)(States&)) {
        auto* fsms = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::FsmComponent>();
        if (fsms == nullptr) return nullptr;
        m_States.clear();
        createStates(m_States);
        IFsm* machine = Start<TStart>(*fsms, name, owner, m_States);
        m_States.clear();
        return machine;
    }
    // The same from states already taken (they stay the caller's without the module).
    template <class TStart>
    IFsm* Build(std::string_view name, TOwner* owner, const States& states) {
        auto* fsms = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::FsmComponent>();
        return fsms != nullptr ? Start<TStart>(*fsms, name, owner, states) : nullptr;
    }

    // The machine, none while the character has none.
    IFsm* Get() const { return m_Machine; }

    // Destroys the machine built last, if it is still that machine.
    void Destroy() {
        IFsm* machine = m_Machine;
        Forget();
        if (machine == nullptr) return;
        if (auto* fsms = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::FsmComponent>())
            fsms->DestroyFsm<TOwner>(machine, m_Serial);
    }

    // Lets go of the machine without destroying it (the framework shuts it down).
    void Forget() { m_Machine = nullptr; }

    // The current state's class name, empty without a machine.
    const std::string& StateName() const {
        static const std::string kNoState;
        const std::string* name = m_Machine != nullptr ? m_Machine->CurrentStateName() : nullptr;
        return name != nullptr ? *name : kNoState;
    }

private:
    template <class TStart>
    IFsm* Start(LoomkitRuntime::FsmComponent& fsms, std::string_view name, TOwner* owner,
                const States& states) {
        m_Machine = fsms.CreateFsm<TOwner>(name, owner, states);
        m_Serial = m_Machine->Serial();
        m_Machine->template Start<TStart>();
        return m_Machine;
    }

    IFsm* m_Machine = nullptr;
    std::uint64_t m_Serial = 0;
    States m_States;  // the states being handed to a new machine
};

}  // namespace CharacterStates
