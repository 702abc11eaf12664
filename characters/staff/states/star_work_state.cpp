/*
 * Turns to the angles stored with the order's stand, then feeds time into the order's station
 * until the order is gone. The station is fetched on entry and dropped on leaving.
 */
#include "characters/staff/states/star_work_state.h"

#include "scene/i_can_work_module_interface.h"
#include "world/mission_info.h"

namespace HireCharacter {

void StarWorkState::Clear() {
    SubscriberBase::Clear();
    m_Station = nullptr;
}

void StarWorkState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    MissionInfo* mission = machine->Owner()->ReceivedMission();
    // Without an order m_Station stays null and no turn starts; the first update then goes back to
    // InitState through MissionGone.
    if (mission == nullptr) return;
    m_Station = mission->GetMissionDataInfo<ICanWorkModuleInterface*>("");
    TurnTo(mission->GetMissionDataInfo<TransformStruct>("").EulerAngles);
}

// The work rate scales the time: 0.02 seconds at a rate of 1.5 reach the station as 0.03.
void StarWorkState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (MissionGone(machine) || !Ready() || m_Station == nullptr) return;
    HireCharacterEntity& staff = *machine->Owner();
    staff.SetInteger(kWorkType, m_Station->GetWorkAnimationParameters());
    // The station completes the order once its work is done; the next update notices.
    m_Station->StartWork(elapseSeconds * staff.WorkRate());
}

void StarWorkState::OnLeave(IFsm* machine, bool isShutdown) {
    // Ends the work animation before the next state takes over; during a shutdown the owner is
    // left alone.
    if (!isShutdown) machine->Owner()->SetInteger(kWorkType, 0);
    m_Station = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace HireCharacter
