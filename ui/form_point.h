#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class RectTransform;
}

// Where a point of the world shows in a form: the main camera makes it a screen point, the
// UI camera a point in the form's rect.
class FormPoint {
public:
    // False when a camera is missing or the conversion fails.
    static bool FromWorld(const engine::RectTransform& form, engine::Vector3 world,
                          engine::Vector2& local);
    static bool FromScreen(const engine::RectTransform& form, engine::Vector3 screen,
                           engine::Vector2& local);
    // The angle in degrees of the direction from `from` to `to`, counter-clockwise from +x.
    static float AngleTo(engine::Vector2 from, engine::Vector2 to);
};
