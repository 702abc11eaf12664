/*
 * Declares the door as a module with its own unlock price.
 */
#pragma once

#include "world/base_module.h"

// The salon's door.
class DoorInfo final : public BaseModule {
public:
    static DoorInfo* Create(::GoodInfo* goodInfo, Loomkit::DataNode* parent);

    GoodStruct GetUnlockCost(GoodType type) override;
};
