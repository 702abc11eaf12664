/*
 * Rectangle stored as a corner plus a size, with its edges derived on demand. A negative size is
 * kept as given, and the edge accessors sort it out: x = 10 with width -4 spans 6 to 10. Position
 * and Size return the raw fields, while Min and Max return sorted corners.
 */
#pragma once

#include "engine/math/vector2.h"

namespace engine {

// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Swapped bounds are not reordered; they produce a negative size.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float XMin() const { return width < 0.0f ? x + width : x; }
    float XMax() const { return width < 0.0f ? x : x + width; }
    float YMin() const { return height < 0.0f ? y + height : y; }
    float YMax() const { return height < 0.0f ? y : y + height; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }

    // Inclusive of the minimum edges, exclusive of the maximum ones.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;

    // Exact comparison without tolerance, and on raw fields: the same area described from opposite
    // corners compares unequal.
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace engine
