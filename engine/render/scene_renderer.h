#pragma once

#include <array>

#include "engine/math/color.h"

namespace engine {

class Renderer;

// Draws one frame of every loaded scene: each enabled camera in depth order (its viewport,
// clear flags, and the mesh renderers, blob shadows and world-space canvases on layers it
// culls in), the screen-space canvases of each camera in sorting order, then the overlay
// canvases over everything.
class SceneRenderer {
public:
    static void Render(Renderer& renderer);
    // Direction towards the light and its colour, plus the ambient colour.
    static void SetLight(std::array<float, 3> directionToLight, Color light, Color ambient);
};

}  // namespace engine
