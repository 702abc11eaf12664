#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class NavPenaltyRegion;
}

// Makes the ground under a station's footprint (its box collider, grown by one unit on each
// side) dear to walk on, so that walkers go round stations rather than through them.
class ChangeGraphSize final : public engine::Behaviour {
public:
    static constexpr int Penalty = 5000;

    void Awake() override;
    void Start() override;
    // Puts the footprint into the walkable graph again (after an unlock or a level-up).
    void Apply();

    engine::NavPenaltyRegion* Region() const { return m_Region; }

private:
    void SetFootprint();

    engine::NavPenaltyRegion* m_Region = nullptr;
};
