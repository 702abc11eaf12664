#pragma once

#include <any>

#include "framework/runtime/components/component_ref.h"
#include "scene/base_module_child.h"
#include "scene/station_binds.h"
#include "world/area_info.h"

class RecoverShowGameEvent;
namespace LoomkitRuntime {
class LocalizationComponent;
}

// A decor zone that opens more of the floor once bought. Below its unlock level it shows a
// level lock instead of its unlock point.
class AreaEntityChild final : public BaseModuleChild<AreaBind, AreaInfo> {
public:
    static constexpr const char* LevelShowKey = "LevelShow";

    // The level-up panel was closed since the area became unlockable.
    bool isCloseUI = false;

    void OnShow(const std::any& userData) override;
    void Clear() override;

    // The world level reaches the area's unlock level.
    bool ShowCanUnlock() override;
    int UnlockLevel() const { return Data != nullptr ? Data->ShowUnlockLevel() : 0; }
    void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) override;

protected:
    bool WaitsForGuideDelay() const override { return false; }

private:
    int WorldLevel() const;
    void ShowLevelLock(bool show);
    void OnValueChange_WorldLevel();
    void OnRecoverShowGameEvent();

    LoomkitRuntime::ComponentRef<LoomkitRuntime::LocalizationComponent> m_Texts;
};
