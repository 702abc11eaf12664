#pragma once

#include "framework/core/procedure/procedure_subscriber_base.h"

// The resting state of play; it leaves only on a world change request. The forms of play
// are open while it lasts.
class ProcedureBattle final : public Loomkit::ProcedureSubscriberBase {
public:
    void OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) override;
    void OnLeave(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                 bool isShutdown) override;
};
