#pragma once

#include "economy/buff_type.h"
#include "framework/runtime/entity/bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class CustomLabel;

// The salon level with its experience bar.
class MainLevelBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    CustomLabel* lb_exp = nullptr;
    CustomLabel* lb_level = nullptr;
    engine::Image* progress = nullptr;
};

// An arrow at the screen's edge: the pivot it turns about and the icon that stays upright.
class FollowMainTipBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    engine::RectTransform* RotationNode = nullptr;
    engine::Transform* tipImage = nullptr;
};

// One buff's remaining time.
class BuffInfoBind final : public LoomkitRuntime::BindMonBehaviour {
public:
    GameBuff::BuffType buffType = GameBuff::BuffType::Init;
    CustomLabel* lb_leftTime = nullptr;
};

// The main screen's parts.
class UIMainBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    MainLevelBind* mainLevelBind = nullptr;
    // Where flying experience icons head for.
    engine::Transform* ExpIcon = nullptr;
    FollowMainTipBind* QuarrelTip = nullptr;
    FollowMainTipBind* VipTip = nullptr;
    engine::GameObject* btnOpenNewWorld = nullptr;
    engine::GameObject* btnNextWorld = nullptr;
    engine::GameObject* btnLastWorld = nullptr;
};
