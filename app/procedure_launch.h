#pragma once

#include "framework/core/procedure/procedure_subscriber_base.h"

// The entrance procedure: moves on to the splash in its first update.
class ProcedureLaunch final : public Loomkit::ProcedureSubscriberBase {
protected:
    void OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) override;
    void OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
};
