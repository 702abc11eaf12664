#pragma once

#include "characters/custom/states/lie_station_state.h"

namespace Customer {

// Lies at the mask station until the mask is applied.
class WaitMaskState final : public LieStationState {
protected:
    void Served() override;
    // It sleeps on lying down with the mask on.
    bool GetsUp() const override { return false; }
};

}  // namespace Customer
