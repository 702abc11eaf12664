/*
 * Sets a robot up around a pooled path mover and a state machine, and answers its states from what
 * it holds. OnShow finds the world first and builds the machine last, because the states ask their
 * owner for the robot time, the mover and InitPos. The order taken is kept through the machine,
 * not in a field here. Clear takes everything down again.
 */
#include "characters/robot/robot_move_entity_child.h"

#include "characters/movement/a_star_path_move.h"
#include "characters/robot/robot_states.h"
#include "characters/states/held_mission.h"
#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "scene/current_world.h"
#include "world/world_info.h"

void RobotMoveEntityChild::OnShow(const std::any& userData) {
    EntityChildView::OnShow(userData);
    // The pointer form of any_cast gives null instead of throwing when userData holds another
    // type, so the current world's record steps in.
    const auto* world = std::any_cast<WorldInfo*>(&userData);
    m_World = world != nullptr && *world != nullptr ? *world : CurrentWorld::Record();
    fsmSortID = fsmIndex++;
    engine::Transform* root = Root();
    if (root == nullptr) return;
    engine::GameObject* self = root->GetGameObject();
    PathMove::AStarPathMove::SetupAgent(*self);
    m_Animator = self->GetComponentInChildren<engine::Animator>(true);
    m_Relay = self->GetComponentInChildren<engine::AnimationEventRelay>(true);
    PlaceAtHome();
    MoveChildEntity = PathMove::AStarPathMove::Create(root);
    MoveChildEntity->Teleport(root->Position());
    // The walking states need the model's animator.
    if (m_Animator != nullptr)
        Fsm.Build<Robot::InitState>(Loomkit::Utility::Text::Format(FsmNameFormat, fsmSortID), this,
                                    &Robot::CreateStates);
}

void RobotMoveEntityChild::PlaceAtHome() {
    engine::Transform* root = Root();
    // With a zero local pose the world pose read below is the parent's own: under a parent at (3,
    // 0, 5), InitPos gets the position (3, 0, 5).
    root->LocalPosition(engine::Vector3::zero());
    root->LocalEulerAngles(engine::Vector3::zero());
    InitPos = TransformStruct(root->Position(), root->EulerAngles());
}

void RobotMoveEntityChild::Clear() {
    // The machine goes first, while the mover, animator and world its states reach through this
    // owner are still set.
    Fsm.Destroy();
    if (MoveChildEntity != nullptr) Loomkit::ReferencePool::Release(MoveChildEntity);
    MoveChildEntity = nullptr;
    m_Animator = nullptr;
    m_Relay = nullptr;
    m_World = nullptr;
    fsmSortID = 0;
    InitPos = TransformStruct::Zero();
    EntityChildView::Clear();
}

MissionInfo* RobotMoveEntityChild::ReceivedMission() const {
    return CharacterStates::HeldMission(Fsm.Get());
}

void RobotMoveEntityChild::KeepMission(MissionInfo* mission) {
    CharacterStates::HoldMission(Fsm.Get(), mission);
}

void RobotMoveEntityChild::DropMission() { CharacterStates::DropHeldMission(Fsm.Get()); }

LoomkitRuntime::BindableFloatSave* RobotMoveEntityChild::RobotLeftTime() const {
    return m_World != nullptr ? &m_World->RobotLeftTime() : nullptr;
}

float RobotMoveEntityChild::WalkSpeed() const {
    return m_World != nullptr ? m_World->GetHireSpeed(false) : kWalkSpeed;
}

PathMove::IPathMoveInterface* RobotMoveEntityChild::PathMover() const { return MoveChildEntity; }
