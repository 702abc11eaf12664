#pragma once

#include "characters/custom/states/lie_station_state.h"

namespace Customer {

// Lies at the washing station until washed.
class WaitWashHairState final : public LieStationState {
protected:
    void Served() override;
};

}  // namespace Customer
