#pragma once

#include "characters/custom/states/subscriber_base.h"
#include "characters/states/walk_desination_state_base.h"

namespace Customer {

// A walking state of the customer: it walks at the customer walk speed once its walk
// animation ("walk" or "walk vip") has begun.
class WalkDesinationState : public CharacterStates::WalkDesinationStateBase<SubscriberBase> {
protected:
    float WalkSpeed() const override;
    bool CanWalk() const override;
};

}  // namespace Customer
