#pragma once

#include "characters/custom/states/go_station_state.h"

namespace Customer {

// Walks to the reserved cutting station or the VIP room.
class GoCutHariState final : public GoStationState {
protected:
    void ArrivePos() override;
};

}  // namespace Customer
