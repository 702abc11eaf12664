#pragma once

#include "engine/math/vector2.h"

namespace engine {

class GameObject;

// One pointer (the mouse, id -1, or a finger) as the event system sees it.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    GameObject* pointerEnter = nullptr;  // topmost raycast hit
    GameObject* pointerPress = nullptr;  // click target of the press
};

}  // namespace engine
