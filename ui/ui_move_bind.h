#pragma once

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"

namespace engine {
class RectTransform;
}

// The joystick form's parts: the ring and the knob inside it.
class UIMoveBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    engine::RectTransform* Control = nullptr;
    engine::RectTransform* MoveNode = nullptr;

    void GetBindInfoByPath() override;
};
