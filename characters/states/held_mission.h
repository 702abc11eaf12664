#pragma once

#include <any>

#include "framework/core/fsm/i_fsm.h"
#include "framework/core/fsm/var_object.h"
#include "world/const_class_value.h"
#include "world/mission_info.h"
#include "world/transform_struct.h"

namespace CharacterStates {

// The work order a worker (staff member, robot) has taken, held on its machine's blackboard
// under "ReceiveMission"; none without a machine or an order.
template <class T>
MissionInfo* HeldMission(const Loomkit::IFsm<T>* fsm) {
    if (fsm == nullptr) return nullptr;
    const auto* held = fsm->template GetData<Loomkit::VarObject>(ConstClassValue::WorkModule);
    if (held == nullptr) return nullptr;
    const auto* mission = std::any_cast<MissionInfo*>(&held->Value());
    return mission != nullptr ? *mission : nullptr;
}

template <class T>
void HoldMission(Loomkit::IFsm<T>* fsm, MissionInfo* mission) {
    if (fsm != nullptr)
        fsm->SetData(ConstClassValue::WorkModule, Loomkit::VarObject::Create(std::any(mission)));
}

template <class T>
void DropHeldMission(Loomkit::IFsm<T>* fsm) {
    if (fsm != nullptr) fsm->RemoveData(ConstClassValue::WorkModule);
}

// Where the worker stands for the held order (its station's work stand), zero without one.
template <class T>
TransformStruct HeldMissionStand(const Loomkit::IFsm<T>* fsm) {
    MissionInfo* mission = HeldMission(fsm);
    return mission != nullptr ? mission->GetMissionDataInfo<TransformStruct>("")
                              : TransformStruct::Zero();
}

}  // namespace CharacterStates
