#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {
class FieldReader;
}

// The salon room's visible shell: a tiled floor of width x depth metres centred on the object
// and walls along its back and left edges. Built under the object when it wakes.
class WorldFloor final : public engine::Behaviour {
public:
    int width = 10;
    int depth = 14;
    float wallHeight = 1.5f;
    engine::Color lightTile{0.99f, 0.91f, 0.93f, 1.f};
    engine::Color darkTile{0.89f, 0.95f, 0.92f, 1.f};
    engine::Color wall{0.98f, 0.98f, 0.97f, 1.f};

    void Awake() override;

    static void ReadFields(engine::FieldReader& reader, WorldFloor& floor);
};
