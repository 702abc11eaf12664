#pragma once

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BtnTakeTextComponent;

enum class HireOfficeType { Hire = 0, Upgrade = 1, InCome = 2 };

// One upgrade card of the HR office: its kind, its two buttons and its row of level stars
// (the star template's second child is the filled star).
class HireOffCardBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    HireOfficeType Type = HireOfficeType::Hire;
    BtnTakeTextComponent* btn_Ad = nullptr;
    BtnTakeTextComponent* btn_Level = nullptr;
    engine::Transform* LevelLayout = nullptr;
    engine::GameObject* child = nullptr;
};
