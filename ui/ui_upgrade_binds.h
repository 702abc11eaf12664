#pragma once

#include "framework/runtime/entity/bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class CustomLabel;

// One "what this level unlocks" row of the level reward panel.
class UpgradeUnlockBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    engine::Image* icon = nullptr;
    CustomLabel* lb_content = nullptr;
};

// One reward row: its icon and "+count".
class UpgradeRewardBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    CustomLabel* lb_count = nullptr;
    engine::Image* icon = nullptr;
};

class UIUpgradeBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    CustomLabel* lb_Level = nullptr;
    engine::Transform* upGradeUnlockParent = nullptr;
    engine::Transform* RewardParent = nullptr;
    UpgradeRewardBind* upgradeRewardBind = nullptr;
    UpgradeUnlockBind* upgradeUnlockBind = nullptr;
    // Shown instead of the buttons when the panel has no level row to pay out.
    engine::GameObject* btn_free = nullptr;
    engine::GameObject* btn_ad = nullptr;
    engine::GameObject* lb_NoReward = nullptr;
};
