#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "economy/unlock_data_progress_good.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "framework/core/data/bindable_property.h"
#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "scene/change_graph_size.h"
#include "scene/effects/show_effect_component.h"
#include "scene/guide_marker_spawner.h"
#include "scene/guide_target_answers.h"
#include "scene/service_binds.h"
#include "scene/trigger_component.h"
#include "scene/unlock_progress_data.h"
#include "scene/unlock_progress_ui_child.h"
#include "world/base_module.h"
#include "world/const_class_value.h"
#include "world/game_event_info.h"
#include "world/i_guide_set_interface.h"

// The scene half of anything that can be bought: shows it locked or unlocked, hosts its
// unlock point, keeps its work state and answers the guide events attached to it. TData is
// the station record.
template <class TBind, class TData>
class BaseModuleChild : public LoomkitRuntime::EntityChildViewBindBehaviour<TBind>,
                        public IGuideSetInterface,
                        public ITriggerTarget {
public:
    using WorkTypeValue = ConstClassValue::ModuleWorkType;
    // The unlock grow-in: from half size to full size, elastic.
    static constexpr float UnlockStartScale = 0.5f;
    static constexpr float UnlockGrowSeconds = 0.5f;

    TData* Data = nullptr;
    LoomkitRuntime::EntityChildView* unlockProgressUIChild = nullptr;
    GameEventInfo* UnlockGameEventInfo = nullptr;
    // Looked up by a name constant every frame (the level point's gate): by view, no copy.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, GameEventInfo*, NameHash, std::equal_to<>> gameEventInfoDict;
    std::vector<ChangeGraphSize*> graphUpdateScenes;

    // The station state; Lock until the record is unlocked.
    Loomkit::BindableProperty<WorkTypeValue>& WorkType() { return m_WorkType; }
    const Loomkit::BindableProperty<WorkTypeValue>& WorkType() const { return m_WorkType; }

    void OnShow(const std::any& userData) override {
        LoomkitRuntime::EntityChildViewBindBehaviour<TBind>::OnShow(userData);
        if (this->Root() != nullptr)
            this->Root()->GetGameObject()->GetComponentsInChildren(graphUpdateScenes, true);
        m_WorkType.Value(WorkTypeValue::Lock);
        const auto* record = std::any_cast<TData*>(&userData);
        Data = record != nullptr ? *record : nullptr;
        gameEventInfoDict.clear();
        if (Data == nullptr) return;
        if (Data->Unlocked()) {
            SetSpotActive(UnlockSpot(), false);
            ShowUnlockInfo();
        } else {
            AddUnlockPoint();
            this->Register(Data->UnlockInfo()->IsUnlock(),
                           [this](const bool&) { OnValueChange_UnlockInfo(); });
        }
    }

    void Clear() override {
        if (this->Root() != nullptr) engine::Tweens::Kill(this->Root());
        Data = nullptr;
        unlockProgressUIChild = nullptr;
        m_WorkType.SetValue(WorkTypeValue::Lock);
        m_WorkType.Clear();
        UnlockGameEventInfo = nullptr;
        gameEventInfoDict.clear();
        graphUpdateScenes.clear();
        LoomkitRuntime::EntityChildViewBindBehaviour<TBind>::Clear();
    }

    bool Unlocked() const { return Data != nullptr && Data->Unlocked(); }

    virtual void ShowLockInfo() {
        SetObjectActive(this->Bind() != nullptr ? this->Bind()->Unlock : nullptr, false);
        m_WorkType.Value(WorkTypeValue::Lock);
    }
    virtual void ShowUnlockInfo() {
        SetObjectActive(this->Bind() != nullptr ? this->Bind()->Unlock : nullptr, true);
        SetUnlockWorkState();
    }
    virtual void SetUnlockWorkState() { m_WorkType.Value(WorkTypeValue::Leisure); }
    // May the unlock point show: by default once the unlock guide event has started.
    virtual bool ShowCanUnlock() { return HasStarted(UnlockGameEventInfo); }

    // Puts every active footprint of the station into the walkable graph again.
    void ApplyGraphRegions() {
        for (ChangeGraphSize* region : graphUpdateScenes) {
            if (region != nullptr && region->GetGameObject()->ActiveInHierarchy()) region->Apply();
        }
    }

    // Guide events attached by the world (the unlock one only while the station is locked).
    virtual void AddUnlockGameEvent(GameEventInfo* gameEvent) {
        if (Data == nullptr || Data->Unlocked()) return;
        UnlockGameEventInfo = gameEvent;
        GuideMarkerSpawner::Show(gameEvent, this);
    }
    virtual void AddOtherGameEvent(GameEventInfo* gameEvent, bool showGuideEntity) {
        gameEventInfoDict[gameEvent->GameEventName()] = gameEvent;
        if (showGuideEntity) GuideMarkerSpawner::Show(gameEvent, this);
    }
    GameEventInfo* GetOtherGameEvent(std::string_view name) const {
        const auto found = gameEventInfoDict.find(name);
        return found != gameEventInfoDict.end() ? found->second : nullptr;
    }

    // Where the unlock and level points stand.
    engine::Transform* UnlockPoint() const {
        const ProgressUIBind* spot = UnlockSpot();
        return spot != nullptr ? spot->GetTransform() : this->Root();
    }

    // The answer to one guide event; the six guide operations read it.
    virtual void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) {
        if (gameEvent != nullptr && gameEvent == UnlockGameEventInfo)
            GuideTargetAnswers::Unlock(answer, NothingPaidIn(), Unlocked(), UnlockPoint());
    }

    bool CanStartGuide(GameEventInfo* gameEvent) override {
        return GuideTargetAnswers::CanStartGuide(gameEvent, GuideAnswerFor(gameEvent));
    }
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override {
        return GuideTargetAnswers::CanShowGuideWorldUI(gameEvent, GuideAnswerFor(gameEvent));
    }
    bool CanShowGuideTip(GameEventInfo* gameEvent) override {
        return GuideTargetAnswers::CanShowGuideTip(gameEvent, GuideAnswerFor(gameEvent));
    }
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override {
        return GuideTargetAnswers::GetGuideUIPosition(gameEvent, GuideAnswerFor(gameEvent), isWalk,
                                                      this->Root());
    }
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override {
        return GuideTargetAnswers::GetCameraMoveNode(gameEvent, GuideAnswerFor(gameEvent), follow);
    }
    bool CanFinishGuide(GameEventInfo* gameEvent) override {
        return GuideTargetAnswers::CanFinishGuide(gameEvent, GuideAnswerFor(gameEvent));
    }

    static bool HasStarted(const GameEventInfo* gameEvent) {
        return gameEvent != nullptr && gameEvent->Progress() != GameEventProgress::Init;
    }
    static bool IsStart(const GameEventInfo* gameEvent) {
        return gameEvent != nullptr && gameEvent->Progress() == GameEventProgress::Start;
    }

protected:
    // Stations wait out a guide event's delay; the HR room and the areas do not.
    virtual bool WaitsForGuideDelay() const { return true; }

    GuideAnswer GuideAnswerFor(GameEventInfo* gameEvent) {
        GuideAnswer answer;
        answer.WaitsForDelay = WaitsForGuideDelay();
        AnswerGuide(gameEvent, answer);
        return answer;
    }

    bool NothingPaidIn() const {
        return Data == nullptr || Data->UnlockInfo() == nullptr ||
               Data->UnlockInfo()->GetGold().Value() <= 0;
    }

    // The unlock point on UnlockUIBind; it pays into the unlock record and calls back.
    virtual void AddUnlockPoint() {
        ProgressUIBind* spot = UnlockSpot();
        if (spot == nullptr) {
            ShowLockInfo();
            return;
        }
        unlockProgressUIChild = this->template AddChildEntity<UnlockProgressUIChild>(
            spot->GetTransform(),
            UnlockProgressData::Create(
                Data->UnlockInfo(), [this] { ShowUnlockInfo(); }, [this] { ShowLockInfo(); },
                [this] { return ShowCanUnlock(); }, Data->UnlockNeedAd()));
    }

    // The record turned unlocked (after the unlock point's own reaction).
    virtual void OnValueChange_UnlockInfo() {
        if (Data == nullptr || !Data->Unlocked() || unlockProgressUIChild == nullptr) return;
        this->RemoveChildEntity(unlockProgressUIChild);
        unlockProgressUIChild = nullptr;
        GrowIn();
        PlayEffect(this->Bind() != nullptr ? this->Bind()->ShowEffect : nullptr);
        OnUnlocked();
    }
    // After the grow-in started: levelled stations add their level point here.
    virtual void OnUnlocked() {}

    void GrowIn() {
        engine::Transform* root = this->Root();
        if (root == nullptr) return;
        engine::Tweens::Kill(root);
        root->LocalScale(engine::Vector3::one() * UnlockStartScale);
        engine::Tweens::Scale(*root, 1.f, UnlockGrowSeconds)
            .SetEase(engine::Ease::OutElastic)
            .OnComplete([this] { ApplyGraphRegions(); });
    }

    ProgressUIBind* UnlockSpot() const {
        return this->Bind() != nullptr ? this->Bind()->UnlockUIBind : nullptr;
    }
    void SetUnlockUIActive(bool active) { SetSpotActive(UnlockSpot(), active); }
    static void SetSpotActive(ProgressUIBind* spot, bool active) {
        SetObjectActive(spot != nullptr ? spot->UI : nullptr, active);
    }
    static void SetObjectActive(engine::GameObject* object, bool active) {
        if (object != nullptr) object->SetActive(active);
    }
    // Plays an effect object from its start.
    // A spot with a ShowEffectComponent plays its particle effect; a plain one is turned on anew.
    static void PlayEffect(engine::GameObject* effect) {
        if (effect == nullptr || ShowEffectComponent::PlayAt(effect)) return;
        effect->SetActive(false);
        effect->SetActive(true);
    }

private:
    Loomkit::BindableProperty<WorkTypeValue> m_WorkType;
};
