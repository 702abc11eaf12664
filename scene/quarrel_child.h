#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/math/vector3.h"
#include "framework/core/data/bindable_property.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/guide_answer.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/i_cut_hair_interface.h"
#include "scene/service_binds.h"
#include "scene/service_point_child.h"
#include "scene/work_bar.h"
#include "world/const_class_value.h"
#include "world/game_event_progress.h"
#include "world/i_guide_set_interface.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class GameEventInfo;
class TimeKeepData;
class WorldEntity;

// The spot beside the washing queue where quarrels are settled. While the washing queue is
// long it now and then sends in an annoyed customer who argues with the queue at the spot;
// the player settles the quarrel by standing on the spot's trigger for SettleSeconds, and the
// customer walks out. Only one quarrel runs at a time, and none before the guide event
// "StopFighting" has started. The worker side posts no task: only the player settles.
class QuarrelChild final : public ServicePointChild<QuarrelChildBind>,
                           public ICanWorkModuleInterface,
                           public ICutHairInterface,
                           public IGuideSetInterface {
public:
    using WorkTypeValue = ConstClassValue::ModuleWorkType;

    static constexpr int kWorkLevel = 2;
    static constexpr float SettleSeconds = 5.f;
    // Quarrels start only while more than this many places of the washing queue are taken
    // (holes counted).
    static constexpr int QuarrelLineCount = 6;
    static constexpr float CheckSeconds = 10.f;
    // A check draws a whole number in [0, ChanceRange); QuarrelDraw or more starts a quarrel.
    static constexpr int ChanceRange = 100;
    static constexpr int QuarrelDraw = 91;
    static constexpr float MarkerHeight = 10.f;
    static constexpr float CameraSeconds = 1.f;
    // The bar's endless shake: while the quarrel waits, and gentler while it is being settled.
    static constexpr float ShakeSeconds = 0.3f;
    static constexpr float WaitShakeStrength = 0.5f;
    static constexpr int WaitShakeVibrato = 30;
    static constexpr float WorkShakeStrength = 0.3f;
    static constexpr int WorkShakeVibrato = 20;
    static constexpr float ShakeRandomness = 50.f;

    // Draws the quarrel check's number; empty: the engine's generator. Tests fix the draw.
    static inline int (*DrawChance)() = nullptr;

    // The quarrelling customer, once it has arrived at the spot.
    LoomkitRuntime::EntityHandle<LoomkitRuntime::EntityLogic> Customer;
    // "StopFighting".
    GameEventInfo* gameEventInfo = nullptr;
    // The running quarrel check, nullptr when none runs.
    TimeKeepData* timeKeepData = nullptr;
    WorldEntity* worldEntity = nullptr;
    // A quarrel has been settled (guide).
    bool CompleteWork = false;
    WorkBar workBar;

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

    // Attaches "StopFighting": quarrels are possible once it has started.
    void AddGameEvent(GameEventInfo* gameEvent);
    // Debug: sends a quarrelling customer at once when the queue is long enough and the spot
    // is free.
    void GM_AddQuarrelCustom();

    // Where the quarrelling customer stands and what the player stands on; the trigger area is
    // shown only while a quarrel is on.
    engine::Transform* CustomerStand() const;
    engine::Transform* WorkSpot() const;
    // Places taken in the washing queue, holes counted.
    int WashLineCount() const;

    // Customer side.
    void AddCustomer(LoomkitRuntime::EntityLogic* customer) override;
    TransformStruct GetCustomerStand(const std::string& standType) override;
    void CustomArrive() override {}
    void CustomLeave() override;

    // Worker side.
    Loomkit::BindableProperty<WorkTypeValue>& WorkType() override { return m_WorkType; }
    // Where the quarrel stands, for readers holding the spot as const.
    WorkTypeValue QuarrelState() const { return m_WorkType.Value(); }
    int WorkLevel() override { return kWorkLevel; }
    Loomkit::BindableProperty<float>& ReadyWorkTime() override { return m_ReadyWorkTime; }
    void ChangeReceiver(IReceiveTaskerInterface*) override {}
    void StartWork(float addSec) override;
    void BreakOffWork() override;
    TransformStruct GetWorkStand() override;
    int GetWorkAnimationParameters() override { return ConstClassValue::Animation_Quarrel; }

    bool CanStartGuide(GameEventInfo* gameEvent) override;
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override;
    bool CanShowGuideTip(GameEventInfo* gameEvent) override;
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override;
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override;
    bool CanFinishGuide(GameEventInfo* gameEvent) override;

private:
    void OnGameEventProgress(GameEventProgress progress);
    void UpdateQuarrelCheck();
    // Frees the spot when its customer went away before the quarrel ended.
    void ForgetVanishedCustomer();
    static int Draw();
    // Shows a quarrelling customer at the customer spawn; false when none could be shown.
    bool SendQuarrelCustomer();
    void Settle();
    void ShowTrigger(bool shown);
    void SetFace(const std::shared_ptr<engine::Sprite>& face);
    void RefreshBar();
    GuideAnswer AnswerGuide(GameEventInfo* gameEvent) const;

    Loomkit::BindableProperty<WorkTypeValue> m_WorkType;
    Loomkit::BindableProperty<float> m_ReadyWorkTime;
    // The customer sent in and still walking to the spot.
    LoomkitRuntime::EntityHandle<LoomkitRuntime::EntityLogic> m_Sent;
    engine::Image* m_FaceImage = nullptr;
    std::shared_ptr<engine::Sprite> m_WaitWorkFace;
    std::shared_ptr<engine::Sprite> m_WorkingFace;
};
