#pragma once

#include "engine/math/vector3.h"
#include "framework/core/pool/i_reference.h"

// Where an effect entity plays: world position, Euler angles (degrees; zero keeps the
// template's rotation) and scale.
class EffectData final : public Loomkit::IReference {
public:
    engine::Vector3 Position;
    engine::Vector3 Angle;
    engine::Vector3 Scale = engine::Vector3::one();

    static EffectData* Create(engine::Vector3 position, engine::Vector3 angle,
                              engine::Vector3 scale);
    void Clear() override {
        Position = engine::Vector3::zero();
        Angle = engine::Vector3::zero();
        Scale = engine::Vector3::one();
    }
};
