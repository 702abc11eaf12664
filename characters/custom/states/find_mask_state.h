#pragma once

#include "characters/custom/states/find_station_state.h"

namespace Customer {

// At the front of the mask queue, waiting for a free mask station.
class FindMaskState final : public FindStationState {
protected:
    LoomkitRuntime::EntityChildView* FreeStation() const override;
    void GoToStation() override;
};

}  // namespace Customer
