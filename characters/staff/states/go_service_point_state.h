#pragma once

#include <string>

#include "characters/staff/states/hire_subscriber_base.h"
#include "engine/core/transform.h"
#include "framework/core/base/type.h"
#include "framework/runtime/components/log.h"

namespace HireCharacter {

// Walks to the trigger area of the world's service point TPoint (shampoo shelf, trash can),
// then goes on to TArrive. A world without that point is reported and the walk ends where it
// began.
template <class TPoint, class TArrive>
class GoServicePointState : public WalkDesinationState {
protected:
    void OnEnter(IFsm* machine) override {
        WalkDesinationState::OnEnter(machine);
        engine::Transform* area = TriggerNode<TPoint>();
        if (area == nullptr)
            LoomkitRuntime::Log::Error("HireCharacter: the world has no {0} to walk to",
                                       std::string(Loomkit::Type::Of<TPoint>().Name()));
        endTransform = TransformStruct(area != nullptr ? *area : *machine->Owner()->CachedTransform());
    }

    void ArrivePos() override { this->template ChangeState<TArrive>(fsm); }
};

}  // namespace HireCharacter
