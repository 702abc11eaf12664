#include "scene/robot_entity_child.h"

#include "framework/runtime/saved/bindable_float_save.h"
#include "scene/guide_marker_spawner.h"
#include "scene/guide_target_answers.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

void RobotEntityChild::OnShow(const std::any& userData) {
    ServicePointChild::OnShow(userData);
    const auto* world = std::any_cast<WorldInfo*>(&userData);
    m_World = world != nullptr ? *world : nullptr;
    ReadyWorkTime.Value(0.f);
    WorkType.Value(ConstClassValue::ModuleWorkType::WaitWork);
}

void RobotEntityChild::Clear() {
    RobotGameEventInfo = nullptr;
    m_World = nullptr;
    isOpen = false;
    ReadyWorkTime.SetValue(0.f);
    ReadyWorkTime.Clear();
    WorkType.SetValue(ConstClassValue::ModuleWorkType::Lock);
    WorkType.Clear();
    ServicePointChild::Clear();
}

void RobotEntityChild::AddOtherGameEvent(GameEventInfo* gameEvent) {
    RobotGameEventInfo = gameEvent;
    const int progress = static_cast<int>(gameEvent->Progress());
    if (progress <= static_cast<int>(GameEventProgress::Start))
        GuideMarkerSpawner::Show(gameEvent, this);
    if (progress == static_cast<int>(GameEventProgress::Init))
        Register(gameEvent->CurrentPrgress(), [this](const GameEventProgress& value) {
            ShowForProgress(static_cast<int>(value));
        });
    ShowForProgress(progress);
}

void RobotEntityChild::ShowForProgress(int progress) {
    const bool revealed = progress > static_cast<int>(GameEventProgress::Init);
    if (Root() != nullptr) Root()->GetGameObject()->SetActive(revealed);
    WorkType.Value(revealed ? ConstClassValue::ModuleWorkType::WaitWork
                            : ConstClassValue::ModuleWorkType::Lock);
}

bool RobotEntityChild::CanStartGuide(GameEventInfo*) { return true; }

bool RobotEntityChild::CanShowGuideWorldUI(GameEventInfo*) { return true; }

bool RobotEntityChild::CanShowGuideTip(GameEventInfo*) { return !isOpen; }

engine::Vector3 RobotEntityChild::GetGuideUIPosition(GameEventInfo*, bool isWalk) {
    const engine::Transform* spot =
        triggerComponent != nullptr ? triggerComponent->GetTransform() : Root();
    return GuideTargetAnswers::Above(spot, isWalk ? 0.f : 8.f);
}

float RobotEntityChild::GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) {
    follow = gameEvent != nullptr && gameEvent->CanMoveCamera() && triggerComponent != nullptr
                 ? triggerComponent->GetTransform()
                 : nullptr;
    return follow != nullptr ? 1.f : 0.f;
}

bool RobotEntityChild::CanFinishGuide(GameEventInfo*) {
    return m_World != nullptr && m_World->RobotLeftTime().Value() > 0.f;
}
