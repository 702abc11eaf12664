/*
 * Collects the graphics of the canvas on its own object, filters them and appends a result for
 * each one hit. The results carry the canvas order, camera depth and drawing index that the event
 * system sorts by.
 */
#include "engine/ui/graphic_raycaster.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetGameObject()->GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    const Camera* camera = canvas->EventCamera();
    // A point outside the camera's viewport cannot hit anything on this canvas.
    if (camera != nullptr && !camera->PixelRect().Contains(screenPoint)) return;
    std::vector<Graphic*>& graphics = m_Scratch;
    graphics.clear();
    canvas->CollectGraphics(graphics);
    // Without an event camera the canvas takes the largest float, which sorts it ahead of ordinary
    // camera depths.
    const float cameraDepth =
        camera != nullptr ? camera->Depth() : std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->RaycastTarget() || !CanvasGroup::BlocksRaycastsAt(g->GetTransform())) continue;
        if (!g->Raycast(screenPoint, camera)) continue;
        // The index counts skipped graphics too, so it keeps the collection order.
        results.push_back(
            {g->GetGameObject(), g, canvas->SortingOrder(), cameraDepth, static_cast<int>(i)});
    }
}

}  // namespace engine
