#pragma once

#include "engine/math/vector3.h"

// A customer as the stations serving it see it.
class ICustomerInterface {
public:
    virtual ~ICustomerInterface() = default;
    // The station's work on this customer is done.
    virtual void WorkFinish() = 0;
    // Where the money this customer pays appears (world space).
    virtual engine::Vector3 GetMoneySpawnPos() const = 0;
};
