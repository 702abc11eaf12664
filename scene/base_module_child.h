#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/unlock_data_progress_good.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/core/data/bindable_property.h"
#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "scene/change_graph_size.h"
#include "scene/guide_marker_spawner.h"
#include "scene/guide_target_answers.h"
#include "scene/service_binds.h"
#include "scene/trigger_component.h"
#include "world/base_module.h"
#include "world/const_class_value.h"
#include "world/game_event_info.h"
#include "world/i_guide_set_interface.h"

// The scene half of anything that can be bought: shows it locked or unlocked, keeps its work
// state and answers the guide events attached to it. TData is the station record.
template <class TBind, class TData>
class BaseModuleChild : public LoomkitRuntime::EntityChildViewBindBehaviour<TBind>,
                        public IGuideSetInterface,
                        public ITriggerTarget {
public:
    using WorkTypeValue = ConstClassValue::ModuleWorkType;

    TData* Data = nullptr;
    Loomkit::BindableProperty<WorkTypeValue> WorkType;
    GameEventInfo* UnlockGameEventInfo = nullptr;
    std::unordered_map<std::string, GameEventInfo*> gameEventInfoDict;
    std::vector<ChangeGraphSize*> graphUpdateScenes;

    void OnShow(const std::any& userData) override {
        LoomkitRuntime::EntityChildViewBindBehaviour<TBind>::OnShow(userData);
        if (this->Root() != nullptr)
            this->Root()->GetGameObject()->GetComponentsInChildren(graphUpdateScenes, true);
        WorkType.Value(WorkTypeValue::Lock);
        const auto* record = std::any_cast<TData*>(&userData);
        Data = record != nullptr ? *record : nullptr;
        gameEventInfoDict.clear();
        if (Data == nullptr) return;
        if (Data->Unlocked()) {
            SetUnlockUIActive(false);
            ShowUnlockInfo();
        } else {
            AddUnlockPoint();
        }
    }

    void Clear() override {
        Data = nullptr;
        WorkType.SetValue(WorkTypeValue::Lock);
        WorkType.Clear();
        UnlockGameEventInfo = nullptr;
        gameEventInfoDict.clear();
        graphUpdateScenes.clear();
        LoomkitRuntime::EntityChildViewBindBehaviour<TBind>::Clear();
    }

    virtual void ShowLockInfo() {
        SetObjectActive(this->Bind() != nullptr ? this->Bind()->Unlock : nullptr, false);
        WorkType.Value(WorkTypeValue::Lock);
    }
    virtual void ShowUnlockInfo() {
        SetObjectActive(this->Bind() != nullptr ? this->Bind()->Unlock : nullptr, true);
        SetUnlockWorkState();
    }
    virtual void SetUnlockWorkState() { WorkType.Value(WorkTypeValue::Leisure); }
    // Whether the unlock point may show now.
    virtual bool ShowCanUnlock() { return true; }

    // Puts every footprint of the station into the walkable graph again.
    void ApplyGraphRegions() {
        for (ChangeGraphSize* region : graphUpdateScenes) region->Apply();
    }

    // Guide events attached by the world (while the station is locked, for the unlock one).
    virtual void AddUnlockGameEvent(GameEventInfo* gameEvent) {
        if (Data == nullptr || Data->Unlocked()) return;
        UnlockGameEventInfo = gameEvent;
        GuideMarkerSpawner::Show(gameEvent, this);
    }
    virtual void AddOtherGameEvent(GameEventInfo* gameEvent, bool showGuideEntity) {
        gameEventInfoDict[gameEvent->GameEventName()] = gameEvent;
        if (showGuideEntity) GuideMarkerSpawner::Show(gameEvent, this);
    }
    GameEventInfo* GetOtherGameEvent(const std::string& name) const {
        const auto found = gameEventInfoDict.find(name);
        return found != gameEventInfoDict.end() ? found->second : nullptr;
    }

    // Where the unlock and level points stand.
    engine::Transform* UnlockPoint() const {
        const ProgressUIBind* spot = this->Bind() != nullptr ? this->Bind()->UnlockUIBind : nullptr;
        return spot != nullptr ? spot->GetTransform() : this->Root();
    }

    bool CanStartGuide(GameEventInfo* gameEvent) override {
        if (WaitsForGuideDelay() && GuideTargetAnswers::IsDelayRunning(gameEvent)) return false;
        if (gameEvent == UnlockGameEventInfo) return true;
        return GuideTargetAnswers::NotDealt(gameEvent, "CanStartGuide");
    }
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override {
        if (gameEvent == UnlockGameEventInfo) return NothingPaidIn();
        return GuideTargetAnswers::NotDealt(gameEvent, "CanShowGuideUI");
    }
    bool CanShowGuideTip(GameEventInfo* gameEvent) override {
        return GuideTargetAnswers::TipVisible(gameEvent, CanShowGuideWorldUI(gameEvent));
    }
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override {
        if (gameEvent != UnlockGameEventInfo)
            GuideTargetAnswers::NotDealt(gameEvent, "GetGuideUIPosition");
        return GuideTargetAnswers::Above(UnlockPoint(), isWalk ? 0.f : 10.f);
    }
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override {
        follow = nullptr;
        if (gameEvent != UnlockGameEventInfo) GuideTargetAnswers::CameraNotDealt(gameEvent);
        return 0.f;
    }
    bool CanFinishGuide(GameEventInfo* gameEvent) override {
        if (gameEvent == UnlockGameEventInfo) return Data != nullptr && Data->Unlocked();
        return GuideTargetAnswers::NotDealt(gameEvent, "CanFinishGuide");
    }

protected:
    // Stations wait out a guide event's delay; the HR room and the areas do not.
    virtual bool WaitsForGuideDelay() const { return true; }

    bool NothingPaidIn() const {
        return Data == nullptr || Data->UnlockInfo() == nullptr ||
               Data->UnlockInfo()->GetGold().Value() <= 0;
    }

    // Until the unlock points exist as their own views: the ring shows while the station is
    // locked, and the station opens when its unlock flag turns.
    virtual void AddUnlockPoint() {
        SetUnlockUIActive(ShowCanUnlock());
        ShowLockInfo();
        this->Register(Data->UnlockInfo()->IsUnlock(), [this](const bool& unlocked) {
            if (!unlocked) return;
            SetUnlockUIActive(false);
            ShowUnlockInfo();
            ApplyGraphRegions();
        });
    }

    void SetUnlockUIActive(bool active) {
        const ProgressUIBind* spot = this->Bind() != nullptr ? this->Bind()->UnlockUIBind : nullptr;
        SetObjectActive(spot != nullptr ? spot->UI : nullptr, active);
    }
    static void SetObjectActive(engine::GameObject* object, bool active) {
        if (object != nullptr) object->SetActive(active);
    }
};
