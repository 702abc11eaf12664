/*
 * Runs a dock whose working state stands for an open panel rather than for a job with an end.
 * OnShow must come first, since it leaves the dock in WaitWork and AddOtherGameEvent then hides
 * and locks it if the event is still at Init. From there StartWork opens the panel once per visit,
 * and BreakOffWork closes it and readies the dock for the next one. The guide answers read the
 * same isOpen flag and the world's robot time.
 */
#include "scene/robot_entity_child.h"

#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/guide_marker_spawner.h"
#include "scene/guide_target_answers.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

void RobotEntityChild::OnShow(const std::any& userData) {
    ServicePointChild::OnShow(userData);
    const auto* world = std::any_cast<WorldInfo*>(&userData);
    // The pointer form of any_cast gives nullptr for empty or differently typed user data, so the
    // dock then shows without a world instead of throwing.
    m_World = world != nullptr ? *world : nullptr;
    m_UI = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    isOpen = false;
    m_ReadyWorkTime.Value(0.f);
    // A world whose guide has no robot event keeps the dock open.
    m_WorkType.Value(WorkTypeValue::WaitWork);
    ShowRobot();
}

void RobotEntityChild::ShowRobot() {
    const RobotEntityBind* bind = Bind();
    if (bind == nullptr || bind->MoveChild == nullptr || !WorldSceneHooks::ShowRobot) return;
    if (LoomkitRuntime::EntityChildView* robot =
            WorldSceneHooks::ShowRobot(bind->MoveChild, std::any(m_World)))
        AddChildEntity(robot);
}

void RobotEntityChild::Clear() {
    RobotGameEventInfo = nullptr;
    m_World = nullptr;
    m_UI.Reset();
    isOpen = false;
    m_ReadyWorkTime.SetValue(0.f);
    m_ReadyWorkTime.Clear();
    m_WorkType.SetValue(WorkTypeValue::Lock);
    m_WorkType.Clear();
    ServicePointChild::Clear();
}

void RobotEntityChild::AddOtherGameEvent(GameEventInfo* gameEvent) {
    RobotGameEventInfo = gameEvent;
    const int progress = static_cast<int>(gameEvent->Progress());
    if (progress <= static_cast<int>(GameEventProgress::Start))
        GuideMarkerSpawner::Show(gameEvent, this);
    // Only a still hidden dock needs to watch the progress; past Init it is already revealed by
    // the direct call below.
    if (progress == static_cast<int>(GameEventProgress::Init))
        Register(gameEvent->CurrentPrgress(), [this](const GameEventProgress& value) {
            ShowForProgress(static_cast<int>(value));
        });
    ShowForProgress(progress);
}

void RobotEntityChild::ShowForProgress(int progress) {
    const bool revealed = progress > static_cast<int>(GameEventProgress::Init);
    if (Root() != nullptr) Root()->GetGameObject()->SetActive(revealed);
    m_WorkType.Value(revealed ? WorkTypeValue::WaitWork : WorkTypeValue::Lock);
}

void RobotEntityChild::StartWork(float addSec) {
    m_ReadyWorkTime.Value(m_ReadyWorkTime.Value() + addSec);
    m_WorkType.Value(WorkTypeValue::Working);
    // Each call adds its seconds, but only the first of a visit opens the panel; BreakOffWork
    // resets the flag.
    if (isOpen) return;
    isOpen = true;
    if (LoomkitRuntime::UIComponent* ui = m_UI.Get()) ui->OpenUIFormByName(RobotFormName, {}, true);
}

void RobotEntityChild::BreakOffWork() {
    m_ReadyWorkTime.Value(0.f);
    isOpen = false;
    m_WorkType.Value(WorkTypeValue::WaitWork);
    if (LoomkitRuntime::UIComponent* ui = m_UI.Get()) ui->CloseUIFormByName(RobotFormName);
}

TransformStruct RobotEntityChild::GetWorkStand() {
    const RobotEntityBind* bind = Bind();
    if (bind == nullptr || bind->Stand == nullptr) return TransformStruct::Zero();
    return TransformStruct(*bind->Stand);
}

bool RobotEntityChild::CanStartGuide(GameEventInfo*) { return true; }

bool RobotEntityChild::CanShowGuideWorldUI(GameEventInfo*) { return true; }

bool RobotEntityChild::CanShowGuideTip(GameEventInfo*) { return !isOpen; }

engine::Vector3 RobotEntityChild::GetGuideUIPosition(GameEventInfo*, bool isWalk) {
    const engine::Transform* spot =
        triggerComponent != nullptr ? triggerComponent->GetTransform() : Root();
    return GuideTargetAnswers::Above(spot, isWalk ? 0.f : 8.f);
}

// follow is written on every path: the trigger with 1, or nullptr with 0 when the event is
// missing, may not move the camera or there is no trigger.
float RobotEntityChild::GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) {
    follow = gameEvent != nullptr && gameEvent->CanMoveCamera() && triggerComponent != nullptr
                 ? triggerComponent->GetTransform()
                 : nullptr;
    return follow != nullptr ? 1.f : 0.f;
}

// The step can end once the robot has time left, not when the panel opens; without a world it
// cannot end.
bool RobotEntityChild::CanFinishGuide(GameEventInfo*) {
    return m_World != nullptr && m_World->RobotLeftTime().Value() > 0.f;
}
