#pragma once

#include <cstddef>

#include "economy/grow_up_progress_good.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/base_module_child.h"

// A station with levels: shows the look of its current level and answers its level-up guide
// event.
template <class TBind, class TData>
class CanLevelUpModuleChild : public BaseModuleChild<TBind, TData> {
public:
    GameEventInfo* LevelUpGameEventInfo = nullptr;

    void OnShow(const std::any& userData) override {
        BaseModuleChild<TBind, TData>::OnShow(userData);
        if (this->Data == nullptr || this->Data->LevelInfo() == nullptr) return;
        this->Register(this->Data->LevelInfo()->CurrentLevel(), [this](const int&) {
            if (!this->Data->Unlocked()) return;
            ShowLevelObject();
            this->ApplyGraphRegions();
        });
    }

    void Clear() override {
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
        if (looks.empty()) return;
        const std::size_t last = looks.size() - 1;
        std::size_t current = static_cast<std::size_t>(Level() < 0 ? 0 : Level());
        if (current > last) current = last;
        for (std::size_t i = 0; i < looks.size(); ++i)
            this->SetObjectActive(looks[i], i == current);
    }

    virtual void AddLevelUpGameEvent(GameEventInfo* gameEvent) {
        LevelUpGameEventInfo = gameEvent;
        GuideMarkerSpawner::Show(gameEvent, this);
    }

    bool CanStartGuide(GameEventInfo* gameEvent) override {
        if (gameEvent != nullptr && gameEvent == LevelUpGameEventInfo)
            return !GuideTargetAnswers::IsDelayRunning(gameEvent);
        return BaseModuleChild<TBind, TData>::CanStartGuide(gameEvent);
    }
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override {
        if (gameEvent != nullptr && gameEvent == LevelUpGameEventInfo) return false;
        return BaseModuleChild<TBind, TData>::CanShowGuideWorldUI(gameEvent);
    }
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override {
        if (gameEvent != nullptr && gameEvent == LevelUpGameEventInfo)
            return GuideTargetAnswers::Above(this->UnlockPoint(), isWalk ? 0.f : 10.f);
        return BaseModuleChild<TBind, TData>::GetGuideUIPosition(gameEvent, isWalk);
    }
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override {
        follow = nullptr;
        if (gameEvent != nullptr && gameEvent == LevelUpGameEventInfo) return 0.f;
        return BaseModuleChild<TBind, TData>::GetCameraMoveNode(gameEvent, follow);
    }
    bool CanFinishGuide(GameEventInfo* gameEvent) override {
        if (gameEvent != nullptr && gameEvent == LevelUpGameEventInfo) return Level() > 0;
        return BaseModuleChild<TBind, TData>::CanFinishGuide(gameEvent);
    }
};
