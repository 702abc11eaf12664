#pragma once

#include <cstddef>
#include <initializer_list>

#include "economy/grow_up_progress_good.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/base_module_child.h"
#include "scene/level_progress_data.h"
#include "scene/level_progress_ui_child.h"

// A station with levels: shows the look of its current level, hosts its level point once
// unlocked and answers its level-up guide event.
template <class TBind, class TData>
class CanLevelUpModuleChild : public BaseModuleChild<TBind, TData> {
public:
    LoomkitRuntime::EntityChildView* levelProgressUIChild = nullptr;
    GameEventInfo* LevelUpGameEventInfo = nullptr;

    void OnShow(const std::any& userData) override {
        BaseModuleChild<TBind, TData>::OnShow(userData);
        if (this->Unlocked()) AddLevelPoint();
    }

    void Clear() override {
        levelProgressUIChild = nullptr;
        LevelUpGameEventInfo = nullptr;
        BaseModuleChild<TBind, TData>::Clear();
    }

    void ShowUnlockInfo() override {
        BaseModuleChild<TBind, TData>::ShowUnlockInfo();
        ShowLevelObject();
    }

    int Level() const { return this->Data != nullptr ? this->Data->Level() : 0; }

    // Only the look of the current level is shown.
    void ShowLevelObject() {
        if (this->Bind() == nullptr) return;
        const auto& looks = this->Bind()->UpObjectList;
        for (std::size_t i = 0; i < looks.size(); ++i)
            this->SetObjectActive(looks[i], static_cast<int>(i) == Level());
    }

    // After a level-up: the level effect, the new look, the footprints again.
    virtual void ShowLevelUpInfo() {
        this->PlayEffect(this->Bind() != nullptr ? this->Bind()->LevelEffect : nullptr);
        ShowLevelObject();
        this->ApplyGraphRegions();
    }

    // May the level point show: by default while the level-up guide event has started and the
    // station is still at level 0.
    virtual bool CanShowLevelUI() {
        return BaseModuleChild<TBind, TData>::HasStarted(LevelUpGameEventInfo) && Level() == 0;
    }

    virtual void AddLevelUpGameEvent(GameEventInfo* gameEvent) {
        LevelUpGameEventInfo = gameEvent;
        GuideMarkerSpawner::Show(gameEvent, this);
    }

    void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) override {
        if (gameEvent != nullptr && gameEvent == LevelUpGameEventInfo) {
            GuideTargetAnswers::LevelUp(answer, Level(), this->UnlockPoint());
            return;
        }
        BaseModuleChild<TBind, TData>::AnswerGuide(gameEvent, answer);
    }

protected:
    // The first registered guide event of the names that gates the level point, if any: the
    // level point then shows while that event is exactly Start and the level is 0.
    bool GatedLevelUI(std::initializer_list<const char*> names, bool& canShow) const {
        for (const char* name : names) {
            if (GameEventInfo* gate = this->GetOtherGameEvent(name)) {
                canShow = BaseModuleChild<TBind, TData>::IsStart(gate) && Level() == 0;
                return true;
            }
        }
        return false;
    }

    void OnUnlocked() override { AddLevelPoint(); }

    // The level point on UnlockUIBind; it pays into the level record and calls back.
    void AddLevelPoint() {
        if (this->Data == nullptr || this->Data->LevelInfo() == nullptr ||
            levelProgressUIChild != nullptr)
            return;
        ProgressUIBind* spot = this->UnlockSpot();
        if (spot == nullptr) return;
        levelProgressUIChild = this->template AddChildEntity<LevelProgressUIChild>(
            spot->GetTransform(),
            LevelProgressData::Create(
                this->Data->LevelInfo(), [this] { ShowLevelUpInfo(); },
                [this] { return CanShowLevelUI(); }, this->Data->LevelUpNeedAd()));
    }
};
