#pragma once

#include "framework/core/base/loomkit_module.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/core/fsm/i_fsm_manager.h"
#include "framework/core/procedure/i_procedure_manager.h"

namespace Loomkit {

// The procedure module (priority -2, stepped last; its step has no work: the machine
// manager steps the procedure machine). Its shutdown destroys the procedure machine.
class ProcedureManager final : public LoomkitModule, public IProcedureManager {
public:
    int Priority() const override { return -2; }
    void Update(float, float) override {}
    void Shutdown() override;

    using IProcedureManager::GetProcedure;
    using IProcedureManager::HasProcedure;
    using IProcedureManager::StartProcedure;
    void Initialize(IFsmManager* fsmManager,
                    const std::vector<ProcedureBase*>& procedures) override;
    void StartProcedure(const Type* procedureType) override;
    bool HasProcedure(const Type* procedureType) const override;
    ProcedureBase* GetProcedure(const Type* procedureType) const override;
    ProcedureBase* CurrentProcedure() const override;
    float CurrentProcedureTime() const override;

private:
    IFsm<IProcedureManager>& Machine() const;

    IFsmManager* m_FsmManager = nullptr;
    IFsm<IProcedureManager>* m_ProcedureFsm = nullptr;
};

}  // namespace Loomkit
