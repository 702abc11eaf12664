/*
 * Point and overlap tests for Rect, using the sorted edges so that negative sizes work too.
 */
#include "engine/math/rect.h"

namespace engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

// Strict comparisons, so rectangles that merely share an edge do not overlap.
bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
           other.YMin() < YMax();
}

}  // namespace engine
