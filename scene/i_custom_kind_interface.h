#pragma once

#include "world/const_class_value.h"

// What the customer spawners read of a shown customer: its kind and whether it is on its way
// out. The customer entity of the characters layer fills it.
class ICustomKindInterface {
public:
    virtual ~ICustomKindInterface() = default;
    virtual ConstClassValue::CustomerType GetCustomType() const = 0;
    // The customer is in its leaving state.
    virtual bool IsLeaving() const = 0;
};
