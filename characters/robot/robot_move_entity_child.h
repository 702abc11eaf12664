#pragma once

#include <any>
#include <string>

#include "characters/states/character_fsm.h"
#include "characters/states/i_walking_character.h"
#include "framework/runtime/entity/entity_child_view.h"
#include "world/i_receive_tasker_interface.h"
#include "world/transform_struct.h"

namespace PathMove {
class AStarPathMove;
}
namespace LoomkitRuntime {
class BindableFloatSave;
}

class MissionInfo;
class WorldInfo;

// The cleaning robot of a dock: while the world's robot time lasts it takes the clearing
// orders of the rubbish points off the task board, drives to the hair, clears it and drives
// back to its home on the dock. Its root is the robot object under the dock's MoveChild.
class RobotMoveEntityChild final : public LoomkitRuntime::EntityChildView,
                                   public IReceiveTaskerInterface,
                                   public CharacterStates::IWalkingCharacter {
public:
    static constexpr const char* FsmNameFormat = "Robot_{0}";
    // The walking speed of staff and robots, when no world record tells it.
    static constexpr float kWalkSpeed = 10.f;

    // Numbers the machines of all robots ever shown ("Robot_{0}").
    static inline int fsmIndex = 0;

    int fsmSortID = 0;
    PathMove::AStarPathMove* MoveChildEntity = nullptr;
    CharacterStates::CharacterFsm<RobotMoveEntityChild> Fsm;
    // Where the robot parks: its world position and angles when shown.
    TransformStruct InitPos;

    void OnShow(const std::any& userData) override;
    void Clear() override;

    // Task receiver: the order is gone; the current state notices on its next update.
    void ChangeReceiver() override { DropMission(); }
    void CompleteMission(MissionInfo*) override { DropMission(); }
    void FailMission(MissionInfo*) override { DropMission(); }

    // The order taken ("ReceiveMission"), or none.
    MissionInfo* ReceivedMission() const;
    void KeepMission(MissionInfo* mission);
    void DropMission();

    WorldInfo* World() const { return m_World; }
    // The world's remaining robot seconds, shared by every robot of the world; none before
    // the world record exists.
    LoomkitRuntime::BindableFloatSave* RobotLeftTime() const;
    float WalkSpeed() const;
    // The current state's class name, empty without a machine.
    const std::string& StateName() const { return Fsm.StateName(); }

    PathMove::IPathMoveInterface* PathMover() const override;
    engine::Animator* CharacterAnimator() const override { return m_Animator; }
    engine::AnimationEventRelay* AnimationRelay() const override { return m_Relay; }

private:
    void PlaceAtHome();
    engine::Animator* m_Animator = nullptr;
    engine::AnimationEventRelay* m_Relay = nullptr;
    WorldInfo* m_World = nullptr;
};
