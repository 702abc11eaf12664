#pragma once

#include "framework/core/procedure/procedure_subscriber_base.h"

// Shows the loading background and moves on to the preload in its first update.
class ProcedureSplash final : public Loomkit::ProcedureSubscriberBase {
protected:
    void OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) override;
    void OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
};
