#pragma once

#include "world/const_class_value.h"

// What the scene reads of a shown customer's state: its kind for the spawners, whether it is
// on its way out or paying. The customer entity of the characters layer fills it.
class ICustomKindInterface {
public:
    virtual ~ICustomKindInterface() = default;
    virtual ConstClassValue::CustomerType GetCustomType() const = 0;
    // The customer is in its leaving state.
    virtual bool IsLeaving() const = 0;
    // The customer stands at the till in its payment state.
    virtual bool IsPaying() const = 0;
};
