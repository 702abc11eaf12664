/*
 * Gives the robot states a shared countdown, a search for work and a timed turn. The countdown
 * works on one saved value of the world, so two robots updating in the same frame each take that
 * frame's seconds off it.
 */
#include "characters/robot/states/robot_subscriber_base.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "scene/rubbish_work_child.h"
#include "world/mission_data.h"
#include "world/mission_info.h"
#include "world/world_info.h"

namespace Robot {

namespace {
// Rubbish points ask for the lowest worker level.
constexpr int kRobotWorkLevel = 1;
}  // namespace

void SubscriberBase::Clear() {
    CharacterStates::SubscriberStateBase<RobotMoveEntityChild>::Clear();
    m_RobotLeftTime = nullptr;
    m_Ready = false;
}

void SubscriberBase::OnInit(IFsm* machine) {
    CharacterStates::SubscriberStateBase<RobotMoveEntityChild>::OnInit(machine);
    // Looked up once per machine. Without a world it stays null: nothing drains, HasTimeLeft is
    // false and the robot takes no work.
    m_RobotLeftTime = machine->Owner()->RobotLeftTime();
}

void SubscriberBase::OnEnter(IFsm* machine) {
    CharacterStates::SubscriberStateBase<RobotMoveEntityChild>::OnEnter(machine);
    m_Ready = false;
}

void SubscriberBase::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    CharacterStates::SubscriberStateBase<RobotMoveEntityChild>::OnUpdate(machine, elapseSeconds,
                                                                         realElapseSeconds);
    DrainTime(elapseSeconds);
}

void SubscriberBase::OnLeave(IFsm* machine, bool isShutdown) {
    // The turn's callback captures this state, so it must not fire later and set m_Ready for a
    // turn that belongs to an earlier visit.
    engine::Tweens::Kill(this);
    m_Ready = false;
    CharacterStates::SubscriberStateBase<RobotMoveEntityChild>::OnLeave(machine, isShutdown);
}

void SubscriberBase::DrainTime(float elapseSeconds) {
    if (m_RobotLeftTime == nullptr) return;
    const float left = m_RobotLeftTime->Value();
    // With 0.01 s left and a frame of 0.02 s the value becomes 0, not -0.01.
    if (left > 0.f) m_RobotLeftTime->Value(std::max(0.f, left - elapseSeconds));
}

bool SubscriberBase::HasTimeLeft() const {
    return m_RobotLeftTime != nullptr && m_RobotLeftTime->Value() > 0.f;
}

bool SubscriberBase::TakeWork() {
    RobotMoveEntityChild& robot = *fsm->Owner();
    WorldInfo* world = robot.World();
    MissionData* board = world != nullptr ? world->MissionData() : nullptr;
    if (board == nullptr) return false;
    // The list changes only when an order is taken, which ends the search.
    for (MissionInfo* mission : board->UnReceiveMissionList()) {
        // The board can still refuse an order that looks acceptable; the search then goes on. The
        // robot keeps an order only after the board has given it out.
        if (!Acceptable(*mission) || !board->ReceiveMission(mission, &robot)) continue;
        robot.KeepMission(mission);
        return true;
    }
    return false;
}

bool SubscriberBase::Acceptable(MissionInfo& mission) {
    // The dynamic_cast also gives null for an order without a sender, so such orders are passed
    // over too.
    if (mission.Progress() != MissionProgress::Init || mission.ReceiveTarget() != nullptr ||
        mission.Type() != MissionType::PlayWork ||
        dynamic_cast<RubbishWorkChild*>(mission.SendTarget()) == nullptr)
        return false;
    return mission.GetMissionDataInfo<int>("") <= kRobotWorkLevel;
}

void SubscriberBase::TurnTo(engine::Vector3 eulerAngles) {
    m_Ready = false;
    engine::Tweens::Rotate(*fsm->Owner()->Root(), eulerAngles, kTurnSeconds)
        .SetTarget(this)
        .OnComplete([this] { m_Ready = true; });
}

}  // namespace Robot
