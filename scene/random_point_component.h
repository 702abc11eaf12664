#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

// A list of points made of the object's children (and the object itself first, when
// InCludeSelf): queue places, spawn points, pickup spots.
class RandomPointComponent final : public engine::Behaviour {
public:
    bool InCludeSelf = true;
    // Indices past the end wrap around.
    bool IsLoop = true;

    int Count() const;
    // The point at idx; without IsLoop an index past the end answers nullptr.
    engine::Transform* Item(int idx) const;
    engine::Transform* RandomNode() const;

    static void ReadFields(engine::FieldReader& reader, RandomPointComponent& points);
};
