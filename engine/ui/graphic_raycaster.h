#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"
#include "engine/ui/raycast_result.h"

namespace engine {
class Graphic;
}

namespace engine {

// Finds the graphics of its canvas under a screen point: raycast targets that are active,
// enabled, not behind a canvas group that lets touches through, and whose rect contains
// the point.
class GraphicRaycaster final : public Behaviour {
public:
    // Appends the hits to `results`.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

private:
    mutable std::vector<Graphic*> m_Scratch;
};

}  // namespace engine
