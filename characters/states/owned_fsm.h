#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/fsm/fsm_state.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/components/game_entry.h"

namespace CharacterStates {

// The state machine a character owns while it is shown: built on show, destroyed on hide.
// It keeps the machine's serial, so that it only ever destroys its own machine (a pooled
// machine may serve another owner once the framework shut it down).
template <class T>
class OwnedFsm {
public:
    Loomkit::IFsm<T>* Get() const { return m_Fsm; }

    // The machine named `name` of `owner` with `states`, started in TStart; nothing without
    // the framework's machine component.
    template <class TStart>
    void Build(std::string_view name, T* owner, const std::vector<Loomkit::FsmState<T>*>& states) {
        LoomkitRuntime::FsmComponent* fsms = Fsms();
        if (fsms == nullptr) return;
        m_Fsm = fsms->CreateFsm<T>(name, owner, states);
        m_Serial = m_Fsm->Serial();
        m_Fsm->template Start<TStart>();
    }

    void Destroy() {
        if (m_Fsm == nullptr) return;
        Loomkit::IFsm<T>* machine = m_Fsm;
        m_Fsm = nullptr;
        if (LoomkitRuntime::FsmComponent* fsms = Fsms()) fsms->DestroyFsm<T>(machine, m_Serial);
        m_Serial = 0;
    }

private:
    static LoomkitRuntime::FsmComponent* Fsms() {
        return LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::FsmComponent>();
    }

    Loomkit::IFsm<T>* m_Fsm = nullptr;
    std::uint64_t m_Serial = 0;
};

}  // namespace CharacterStates
