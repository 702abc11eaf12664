#pragma once

#include "characters/robot/robot_move_entity_child.h"
#include "characters/states/subscriber_state_base.h"
#include "characters/states/walk_desination_state_base.h"
#include "engine/math/vector3.h"

class MissionInfo;

namespace Robot {

// Base of the robot states: every update first drains the world's robot time (also while
// the robot waits at home); the states look for clearing orders while time is left.
class SubscriberBase : public CharacterStates::SubscriberStateBase<RobotMoveEntityChild> {
public:
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr const char* kWorkType = "WorkType";

    void Clear() override;

protected:
    void OnInit(IFsm* machine) override;
    void OnEnter(IFsm* machine) override;
    void OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(IFsm* machine, bool isShutdown) override;

    // Takes the frame's seconds off the robot time while some is left; never below zero.
    void DrainTime(float elapseSeconds);
    bool HasTimeLeft() const;
    // The first posted clearing order of a rubbish point the robot may do, taken and kept as
    // "ReceiveMission"; false when none could be taken.
    bool TakeWork();
    // The order taken is gone (done, withdrawn or handed to the player).
    bool OrderGone() const { return fsm->Owner()->ReceivedMission() == nullptr; }
    // Turns to the Euler angles over kTurnSeconds; Ready() once the turn finished.
    void TurnTo(engine::Vector3 eulerAngles);
    bool Ready() const { return m_Ready; }
    // The machine left this state during the current update.
    bool Left() const { return fsm->CurrentState() != this; }

private:
    static bool Acceptable(MissionInfo& mission);

    LoomkitRuntime::BindableFloatSave* m_RobotLeftTime = nullptr;
    bool m_Ready = false;
};

// A walking state of the robot: drives to endTransform at the staff walking speed.
class WalkDesinationState : public CharacterStates::WalkDesinationStateBase<SubscriberBase> {
protected:
    float WalkSpeed() const override { return fsm->Owner()->WalkSpeed(); }
};

}  // namespace Robot
