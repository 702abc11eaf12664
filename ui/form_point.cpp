/*
 * Converts world or screen points into a form's local coordinates and measures directions between
 * such points. FromWorld does the first camera step and leaves the second to FromScreen.
 */
#include "ui/form_point.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/runtime/ui/ui_component.h"

bool FormPoint::FromWorld(const engine::RectTransform& form, engine::Vector3 world,
                          engine::Vector2& local) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return false;
    return FromScreen(form, camera->WorldToScreenPoint(world), local);
}

bool FormPoint::FromScreen(const engine::RectTransform& form, engine::Vector3 screen,
                           engine::Vector2& local) {
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        form, {screen.x, screen.y}, LoomkitRuntime::UIComponent::UICamera(), local);
}

// The result lies between -180 and 180: from (1, 1) to (1, 3) gives atan2(2, 0), which is 90
// degrees.
float FormPoint::AngleTo(engine::Vector2 from, engine::Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg;
}
