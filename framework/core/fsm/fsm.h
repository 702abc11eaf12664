/*
 * Builds a state machine from a set of state objects, drives it and takes it apart again. Create
 * registers the states and leaves the machine idle; Start enters the first state, Update then
 * feeds time to the current one, and ChangeState swaps it. Each callback receives the machine,
 * through which states reach their owner and the shared data. Shutdown hands the machine to the
 * reference pool, and Clear leaves the current state, destroys and releases the states, then
 * releases the data.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/type.h"
#include "framework/core/fsm/fsm_base.h"
#include "framework/core/fsm/fsm_state.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/core/fsm/variable.h"
#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

// A finite state machine owned by a T: one instance of each state class, one current
// state, the time spent in it and a blackboard of pooled variables. Machines come from the
// reference pool; the machine manager owns every live one.
template <class T>
class Fsm final : public FsmBase, public IFsm<T>, public IReference {
public:
    // Takes ownership of the states (on success) and calls each state's OnInit in order.
    static Fsm* Create(std::string_view name, T* owner, const std::vector<FsmState<T>*>& states) {
        if (owner == nullptr) { throw LoomkitException("FSM owner is invalid."); }
        if (states.empty()) { throw LoomkitException("FSM states is invalid."); }
        Fsm* fsm = ReferencePool::Acquire<Fsm>();
        fsm->FsmBase::Name(std::string(name));
        fsm->m_Owner = owner;
        // Clear left this true on a machine that comes back from the pool.
        fsm->m_IsDestroyed = false;
        try {
            for (FsmState<T>* state : states) { fsm->AddState(state); }
        } catch (...) {
            // The states are still the caller's; those already initialised are undone.
            for (const auto& entry : fsm->m_States) { entry.second->OnDestroy(fsm); }
            // Emptied before the release, or Clear would destroy the states a second time and
            // release objects the caller still owns.
            fsm->m_States.clear();
            ReferencePool::Release(fsm);
            throw;
        }
        return fsm;
    }

    const std::string& Name() const override { return m_Name; }
    std::string FullName() const override { return FsmBase::FullName(); }
    std::uint64_t Serial() const override { return FsmBase::Serial(); }
    T* Owner() const override { return m_Owner; }
    const Type* OwnerType() const override { return &Type::Of<T>(); }
    int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
    bool IsRunning() const override { return m_CurrentState != nullptr; }
    bool IsDestroyed() const override { return m_IsDestroyed; }
    FsmState<T>* CurrentState() const override { return m_CurrentState; }
    const std::string* CurrentStateName() const override {
        // typeid on the dereferenced pointer yields the concrete class of the state, not
        // FsmState<T>.
        return m_CurrentState ? &Type::Of(typeid(*m_CurrentState)).FullName() : nullptr;
    }
    float CurrentStateTime() const override { return m_CurrentStateTime; }

    using IFsm<T>::Start;
    void Start(const Type* stateType) override {
        if (IsRunning()) { throw LoomkitException("FSM is running, can not start again."); }
        // Looked up before anything changes, so an unknown type throws and leaves the machine
        // idle.
        FsmState<T>* state = FindState(stateType, "' can not start state '");
        m_CurrentStateTime = 0.f;
        m_CurrentState = state;
        m_CurrentState->OnEnter(this);
    }

    // Leaves the current state and enters stateType, inside the call.
    void ChangeState(const Type* stateType) {
        if (m_CurrentState == nullptr) { throw LoomkitException("Current state is invalid."); }
        FsmState<T>* state = FindState(stateType, "' can not change state to '");
        // The old state is still current here and its time still stands: after 2.5 seconds in it,
        // OnLeave reads 2.5 and the next OnEnter reads 0. The false tells it that this is a
        // change, not a shutdown.
        m_CurrentState->OnLeave(this, false);
        m_CurrentStateTime = 0.f;
        m_CurrentState = state;
        m_CurrentState->OnEnter(this);
    }

    using IFsm<T>::HasState;
    bool HasState(const Type* stateType) const override {
        return RegisteredState(stateType) != nullptr;
    }
    using IFsm<T>::GetState;
    FsmState<T>* GetState(const Type* stateType) const override {
        return RegisteredState(stateType);
    }
    std::vector<FsmState<T>*> GetAllStates() const override {
        std::vector<FsmState<T>*> results;
        GetAllStates(results);
        return results;
    }
    void GetAllStates(std::vector<FsmState<T>*>& results) const override {
        results.clear();
        for (const auto& entry : m_States) { results.push_back(entry.second); }
    }

    bool HasData(std::string_view name) const override {
        CheckDataName(name);
        return m_Datas.find(name) != m_Datas.end();
    }
    using IFsm<T>::GetData;
    Variable* GetData(std::string_view name) const override {
        CheckDataName(name);
        const auto found = m_Datas.find(name);
        return found == m_Datas.end() ? nullptr : found->second;
    }
    using IFsm<T>::SetData;
    // The machine takes over data and releases the value it replaces, unless both are the same
    // object. A null value is kept as an entry, so HasData then returns true while GetData returns
    // nullptr.
    void SetData(std::string_view name, Variable* data) override {
        CheckDataName(name);
        const auto found = m_Datas.find(name);
        if (found == m_Datas.end()) {
            AddData(name, data);
            return;
        }
        Variable* old = std::exchange(found->second, data);
        if (old != nullptr && old != data) { ReferencePool::Release(old); }
    }
    bool RemoveData(std::string_view name) override {
        CheckDataName(name);
        const auto found = m_Datas.find(name);
        if (found == m_Datas.end()) { return false; }
        Variable* old = found->second;
        // Extracting keeps the map node and the room of its key string for a later AddData.
        m_SpareDatas.push_back(m_Datas.extract(found));
        if (old != nullptr) { ReferencePool::Release(old); }
        return true;
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (m_CurrentState == nullptr) { return; }
        // Time is added before the call, so with steps of 0.02 the first OnUpdate after entering
        // reads 0.02, not 0. If OnUpdate changes state, the new one gets its first OnUpdate on the
        // next step.
        m_CurrentStateTime += elapseSeconds;
        m_CurrentState->OnUpdate(this, elapseSeconds, realElapseSeconds);
    }

    // Ends the caller's use of the machine: the pool may hand it to another owner afterwards.
    void Shutdown() override { ReferencePool::Release(this); }

    void Clear() override {
        // OnLeave and OnDestroy run first, while the owner, the other states and the data can
        // still be reached.
        if (m_CurrentState != nullptr) { m_CurrentState->OnLeave(this, true); }
        for (const auto& entry : m_States) { entry.second->OnDestroy(this); }
        std::vector<std::pair<const Type*, FsmState<T>*>> states;
        // The states are released from a local list, so the machine no longer lists them while
        // they go back to the pool.
        states.swap(m_States);
        for (const auto& entry : states) { ReferencePool::Release(entry.second); }
        // The pooled machine keeps the room of its state list for the next owner.
        if (m_States.empty()) {
            states.clear();
            m_States.swap(states);
        }
        m_Name.clear();
        m_Owner = nullptr;
        for (const auto& entry : m_Datas) {
            if (entry.second != nullptr) { ReferencePool::Release(entry.second); }
        }
        while (!m_Datas.empty()) m_SpareDatas.push_back(m_Datas.extract(m_Datas.begin()));
        m_CurrentState = nullptr;
        m_CurrentStateTime = 0.f;
        m_IsDestroyed = true;
    }

private:
    // Two states of the same concrete class are refused, since the class is the key.
    void AddState(FsmState<T>* state) {
        if (state == nullptr) { throw LoomkitException("FSM states is invalid."); }
        const Type* stateType = &Type::Of(typeid(*state));
        if (RegisteredState(stateType) != nullptr) {
            throw LoomkitException("FSM '" + FullName() + "' state '" + stateType->FullName() +
                                   "' is already exist.");
        }
        // Listed before OnInit, so a state can find itself there but not those after it: with
        // states A and B, A's OnInit sees a count of 1.
        m_States.emplace_back(stateType, state);
        state->OnInit(this);
    }

    // Compares Type addresses, which relies on one Type object per class. A null type matches
    // nothing.
    FsmState<T>* RegisteredState(const Type* stateType) const {
        for (const auto& entry : m_States) {
            if (entry.first == stateType) { return entry.second; }
        }
        return nullptr;
    }

    // The registered state of stateType, or the failure naming why there is none.
    FsmState<T>* FindState(const Type* stateType, const char* action) const {
        // Separates a class that is no state of this owner type from a proper state class that was
        // not given to Create. The action text carries the quotes that close the machine's name
        // and open the state's.
        if (stateType == nullptr) { throw LoomkitException("State type is invalid."); }
        if (FsmState<T>* state = RegisteredState(stateType)) { return state; }
        if (stateType->StateOwnerType() != OwnerType()) {
            throw LoomkitException("State type '" + stateType->FullName() + "' is invalid.");
        }
        throw LoomkitException("FSM '" + FullName() + action + stateType->FullName() +
                               "' which is not exist.");
    }

    // A data entry under a new name, in the room of one removed before when there is one:
    // states set and remove their data on every step of a character's round.
    void AddData(std::string_view name, Variable* data) {
        if (m_SpareDatas.empty()) {
            m_Datas.emplace(std::string(name), data);
            return;
        }
        auto node = std::move(m_SpareDatas.back());
        m_SpareDatas.pop_back();
        // A key can be changed only while its node is outside the map. The name must be absent
        // from the map, which SetData has checked; otherwise the insert would refuse the node.
        node.key().assign(name);
        node.mapped() = data;
        m_Datas.insert(std::move(node));
    }

    static void CheckDataName(std::string_view name) {
        if (name.empty()) { throw LoomkitException("Data name is invalid."); }
    }

    T* m_Owner = nullptr;
    // Kept in the order given to Create, which GetAllStates and the OnDestroy calls follow.
    std::vector<std::pair<const Type*, FsmState<T>*>> m_States;
    using Datas = std::map<std::string, Variable*, std::less<>>;
    // std::less<> lets a string_view be looked up without building a string.
    Datas m_Datas;
    // A spare node keeps its former name and a stale pointer until AddData overwrites both, so its
    // value must not be read.
    std::vector<typename Datas::node_type> m_SpareDatas;
    FsmState<T>* m_CurrentState = nullptr;
    float m_CurrentStateTime = 0.f;
    bool m_IsDestroyed = false;
};

}  // namespace Loomkit
