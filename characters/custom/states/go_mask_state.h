#pragma once

#include "characters/custom/states/go_station_state.h"

namespace Customer {

// Walks to the reserved mask station.
class GoMaskState final : public GoStationState {
protected:
    void ArrivePos() override;
};

}  // namespace Customer
