#pragma once

#include <any>

#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

namespace engine {
class GameObject;
class RectTransform;
}
namespace LoomkitRuntime {
class EntityComponent;
}

class ShowFlyGoodEffectEventArg;

class UIEffectBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    // Icon templates, hidden: each flying icon is an entity made from one of them.
    engine::GameObject* Gold = nullptr;
    engine::GameObject* Diamond = nullptr;
    engine::GameObject* Exp = nullptr;
};

// The overlay that stays open over play and lets gold, diamond and experience icons fly from
// one screen point to another on request.
class UIEffect final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIEffectBind> {
public:
    static constexpr float CoinFlyTime = 0.7f;
    static constexpr float ExpOutTime = 0.6f;
    static constexpr float ExpInTime = 0.4f;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void OnShowFlyGood(void* sender, ShowFlyGoodEffectEventArg& e);

    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
    engine::RectTransform* m_Rect = nullptr;
};
