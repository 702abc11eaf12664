#pragma once

#include "characters/custom/states/find_station_state.h"

namespace Customer {

// At the front of the washing queue, waiting for a free washing station.
class FindWashHairState final : public FindStationState {
protected:
    LoomkitRuntime::EntityChildView* FreeStation() const override;
    void GoToStation() override;
};

}  // namespace Customer
