#pragma once

#include "characters/staff/states/hire_subscriber_base.h"
#include "world/mission_info.h"

namespace HireCharacter {

// Walks to the work stand of the station whose order was taken, then goes on to TArrive.
template <class TArrive>
class GoMissionStandState : public WalkDesinationState {
protected:
    bool NeedsMission() const override { return true; }

    void OnEnter(IFsm* machine) override {
        WalkDesinationState::OnEnter(machine);
        MissionInfo* mission = machine->Owner()->ReceivedMission();
        endTransform = mission != nullptr ? mission->GetMissionDataInfo<TransformStruct>("")
                                          : TransformStruct::Zero();
    }

    void ArrivePos() override { this->template ChangeState<TArrive>(fsm); }
};

}  // namespace HireCharacter
