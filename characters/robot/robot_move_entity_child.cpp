#include "characters/robot/robot_move_entity_child.h"

#include "characters/movement/a_star_path_move.h"
#include "characters/robot/robot_states.h"
#include "engine/animation/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/core/fsm/var_object.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "scene/current_world.h"
#include "world/const_class_value.h"
#include "world/world_info.h"

namespace {

const std::string kNoState;

LoomkitRuntime::FsmComponent* Fsms() {
    return LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::FsmComponent>();
}

}  // namespace

void RobotMoveEntityChild::OnShow(const std::any& userData) {
    EntityChildView::OnShow(userData);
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
    BuildFsm();
}

void RobotMoveEntityChild::PlaceAtHome() {
    engine::Transform* root = Root();
    root->LocalPosition(engine::Vector3::zero());
    root->LocalEulerAngles(engine::Vector3::zero());
    InitPos = TransformStruct(root->Position(), root->EulerAngles());
}

void RobotMoveEntityChild::BuildFsm() {
    LoomkitRuntime::FsmComponent* fsms = Fsms();
    if (fsms == nullptr || m_Animator == nullptr) return;
    Fsm = fsms->CreateFsm<RobotMoveEntityChild>(
        Loomkit::Utility::Text::Format(FsmNameFormat, fsmSortID), this, Robot::CreateStates());
    m_FsmSerial = Fsm->Serial();
    Fsm->Start<Robot::InitState>();
}

void RobotMoveEntityChild::DestroyFsm() {
    if (Fsm == nullptr) return;
    Loomkit::IFsm<RobotMoveEntityChild>* machine = Fsm;
    Fsm = nullptr;
    if (LoomkitRuntime::FsmComponent* fsms = Fsms())
        fsms->DestroyFsm<RobotMoveEntityChild>(machine, m_FsmSerial);
}

void RobotMoveEntityChild::Clear() {
    DestroyFsm();
    if (MoveChildEntity != nullptr) Loomkit::ReferencePool::Release(MoveChildEntity);
    MoveChildEntity = nullptr;
    m_Animator = nullptr;
    m_Relay = nullptr;
    m_World = nullptr;
    m_FsmSerial = 0;
    fsmSortID = 0;
    InitPos = TransformStruct::Zero();
    EntityChildView::Clear();
}

MissionInfo* RobotMoveEntityChild::ReceivedMission() const {
    if (Fsm == nullptr) return nullptr;
    const auto* held = Fsm->GetData<Loomkit::VarObject>(ConstClassValue::WorkModule);
    if (held == nullptr) return nullptr;
    const auto* mission = std::any_cast<MissionInfo*>(&held->Value());
    return mission != nullptr ? *mission : nullptr;
}

void RobotMoveEntityChild::KeepMission(MissionInfo* mission) {
    if (Fsm != nullptr)
        Fsm->SetData(ConstClassValue::WorkModule, Loomkit::VarObject::Create(std::any(mission)));
}

void RobotMoveEntityChild::DropMission() {
    if (Fsm != nullptr) Fsm->RemoveData(ConstClassValue::WorkModule);
}

LoomkitRuntime::BindableFloatSave* RobotMoveEntityChild::RobotLeftTime() const {
    return m_World != nullptr ? &m_World->RobotLeftTime() : nullptr;
}

float RobotMoveEntityChild::WalkSpeed() const {
    return m_World != nullptr ? m_World->GetHireSpeed(false) : kWalkSpeed;
}

const std::string& RobotMoveEntityChild::StateName() const {
    const std::string* name = Fsm != nullptr ? Fsm->CurrentStateName() : nullptr;
    return name != nullptr ? *name : kNoState;
}

void RobotMoveEntityChild::SetFloat(const char* name, float value) {
    if (m_Animator != nullptr) m_Animator->SetFloat(name, value);
}

void RobotMoveEntityChild::SetInteger(const char* name, int value) {
    if (m_Animator != nullptr) m_Animator->SetInteger(name, value);
}

PathMove::IPathMoveInterface* RobotMoveEntityChild::PathMover() const { return MoveChildEntity; }
