#pragma once

#include <any>
#include <string>

#include "framework/core/events/game_event_args.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_handle.h"
#include "framework/runtime/entity/entiy_logic_bind_behaviour.h"
#include "scene/guide_ui_bind.h"
#include "world/const_class_value.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class GameEventInfo;
class GuideUIData;
class IGuideSetInterface;
class WorldEntity;
namespace LoomkitRuntime {
class EntityComponent;
}

// The guide marker of one guide event: drives the event every frame (finishes it once its
// target says the player has done it), floats a bobbing arrow over the place to act, asks the
// camera to show that place once, starts the tip clock and sends in the first customer and the
// first VIP customer the guide waits for. Hides itself for good when its event has finished.
// User data: a GuideUIData, returned to the pool when the marker hides.
class GuideUIEntity final : public LoomkitRuntime::EntiyLogicBindBehaviour<GuideUIBind> {
public:
    // The arrow travels between +BobHeight and -BobHeight (UI units).
    static constexpr float BobHeight = 20.f;
    static constexpr float CameraDelayTime = 0.2f;

    GuideUIData* Data = nullptr;
    std::string GameEventName;
    LoomkitRuntime::EntityHandle<WorldEntity> worldEntity;
    engine::RectTransform* moveChild = nullptr;
    int isUp = 1;
    float speed = 60.f;
    bool isShowLensIncident = false;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

    // The event and its target, nullptr once the marker carries no data.
    GameEventInfo* GameEvent() const;
    IGuideSetInterface* GuideTarget() const;

    // Events whose camera move is shown after a restart as well (the mask stations' and the
    // quarrel point's).
    static bool MovesCameraWhenResumed(const GameEventInfo& gameEvent);

private:
    void SendFirstCustomers();
    void OnGameEventStart(void* sender, Loomkit::GameEventArgs& e);
    void OnRecoverShowGameEvent(void* sender, Loomkit::GameEventArgs& e);
    void SendCustomer(ConstClassValue::CustomerType type, bool atCustomSpawn) const;
    int WorldLevel() const;

    void DriveStartedEvent(GameEventInfo& gameEvent, IGuideSetInterface& target,
                           float elapseSeconds);
    void StartTipClock(GameEventInfo& gameEvent) const;
    void AskCameraOnce(GameEventInfo& gameEvent, IGuideSetInterface& target);
    void Bob(float elapseSeconds);
    void ShowMarker(bool shown);
    void HideForGood();
    void ReleaseData();

    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
};
