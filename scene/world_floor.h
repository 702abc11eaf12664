#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {
class FieldReader;
}

// The salon room's visible shell: a floor of width x depth units centred on the object, laid
// in square tiles of tileSize, and walls along its back and left edges unless wallHeight is 0
// (templates that place their own walls). Built under the object when it wakes.
class WorldFloor final : public engine::Behaviour {
public:
    int width = 110;
    int depth = 80;
    int tileSize = 10;
    float wallHeight = 8.f;
    engine::Color lightTile{0.99f, 0.91f, 0.93f, 1.f};
    engine::Color darkTile{0.89f, 0.95f, 0.92f, 1.f};
    engine::Color wall{0.98f, 0.98f, 0.97f, 1.f};

    void Awake() override;

    static void ReadFields(engine::FieldReader& reader, WorldFloor& floor);
};
