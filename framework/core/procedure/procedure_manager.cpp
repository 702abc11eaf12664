/*
 * Runs procedures as the states of one state machine. Initialize must come first: it creates the
 * machine, and the queries and StartProcedure reach it through Machine, which throws until then.
 * Shutdown returns the manager to that uninitialized state.
 */
#include "framework/core/procedure/procedure_manager.h"

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

void ProcedureManager::Shutdown() {
    if (m_FsmManager != nullptr && m_ProcedureFsm != nullptr) {
        // By key: the machine manager may have shut the machine down already.
        m_FsmManager->DestroyFsm<IProcedureManager>();
    }
    m_ProcedureFsm = nullptr;
    m_FsmManager = nullptr;
}

void ProcedureManager::Initialize(IFsmManager* fsmManager,
                                  const std::vector<ProcedureBase*>& procedures) {
    if (fsmManager == nullptr) { throw LoomkitException("FSM manager is invalid."); }
    // Stored before the machine exists; if creation throws, m_ProcedureFsm keeps its old value.
    m_FsmManager = fsmManager;
    // A vector of derived pointers does not convert to a vector of base pointers, so the pointers
    // are copied one by one.
    const std::vector<FsmState<IProcedureManager>*> states(procedures.begin(), procedures.end());
    m_ProcedureFsm = m_FsmManager->CreateFsm<IProcedureManager>(this, states);
}

IFsm<IProcedureManager>& ProcedureManager::Machine() const {
    if (m_ProcedureFsm == nullptr) {
        throw LoomkitException("You must initialize procedure first.");
    }
    return *m_ProcedureFsm;
}

void ProcedureManager::StartProcedure(const Type* procedureType) { Machine().Start(procedureType); }

bool ProcedureManager::HasProcedure(const Type* procedureType) const {
    return Machine().HasState(procedureType);
}

ProcedureBase* ProcedureManager::GetProcedure(const Type* procedureType) const {
    // The machine deals in plain states; a null one stays null through the cast.
    return dynamic_cast<ProcedureBase*>(Machine().GetState(procedureType));
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    return dynamic_cast<ProcedureBase*>(Machine().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const { return Machine().CurrentStateTime(); }

}  // namespace Loomkit
