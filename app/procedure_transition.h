#pragma once

#include "engine/routine/routine.h"
#include "framework/core/procedure/procedure_subscriber_base.h"

class TransitionData;

// Covers a world change: opens the transition form with the scene clearing and the requested
// change; leaves to main when the change asks for it.
class ProcedureTransition final : public Loomkit::ProcedureSubscriberBase {
public:
    TransitionData* data = nullptr;

protected:
    void OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) override;
    void OnLeave(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                 bool isShutdown) override;

private:
    static engine::Routine WaitForBattle();
};
