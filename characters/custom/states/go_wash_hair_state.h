#pragma once

#include "characters/custom/states/go_station_state.h"

namespace Customer {

// Walks to the reserved washing station.
class GoWashHairState final : public GoStationState {
protected:
    void ArrivePos() override;
};

}  // namespace Customer
