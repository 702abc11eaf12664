#pragma once

#include "characters/staff/states/get_sharmpoo_state.h"
#include "characters/staff/states/go_service_point_state.h"
#include "scene/sharmpoo_provide_child.h"

namespace HireCharacter {

// Walks to the shampoo shelf for a washing station's shampoo order.
class GoGetSharmpooState final : public GoServicePointState<SharmpooProvideChild, GetSharmpooState> {
protected:
    bool NeedsMission() const override { return true; }
};

}  // namespace HireCharacter
