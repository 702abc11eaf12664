#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/base/module_ref.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_child_view.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace LoomkitRuntime {
class BindableLongSave;
class LocalizationComponent;
}  // namespace LoomkitRuntime

class DataAdvertising;
class GrowUpdataWithGood;
class HireOffCardBind;
class HRRoomInfo;
class ShowGoodsChangeEventArgs;

// Drives one HR office card while the panel is open: the level button (cost, or why it is
// greyed), the stars, and the ad button that grants a free level once its cooldown has passed.
class HireOffCardChild final : public LoomkitRuntime::EntityChildView {
public:
    static constexpr std::int64_t AdCooldownSeconds = 150;
    static constexpr const char* AdPlacement = "LevelUp";
    static constexpr float StarStep = 44.f;

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

    void OnClick(const std::string& name, engine::Button* button);

    HRRoomInfo* Data = nullptr;
    GrowUpdataWithGood* growUpdataInfo = nullptr;
    LoomkitRuntime::BindableLongSave* adTimeInfo = nullptr;
    std::vector<engine::GameObject*> startList;

    // "mm:ss" of the time left before an ad may be taken again.
    static std::string CooldownText(std::int64_t leftTicks);
    void ShowBtnInfo();
    void ShowLevelInfo();
    void ShowADBtnInfo();

private:
    HireOffCardBind* Card() const;
    std::string Localized(const char* key) const;
    void OnGoodsChange(void* sender, ShowGoodsChangeEventArgs& e);
    void ShowRewardFinish();
    engine::GameObject* Star(std::size_t index);

    LoomkitRuntime::ComponentRef<LoomkitRuntime::LocalizationComponent> m_Texts;
    Loomkit::ModuleRef<DataAdvertising> m_Ads;
};
