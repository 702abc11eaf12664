#pragma once

#include <any>
#include <string>

#include "framework/core/base/type.h"
#include "framework/core/pool/i_reference.h"

namespace Loomkit {

// A pooled, type-erased value: the blackboard entry of state machines and the payload of
// events that carry data of any kind.
class Variable : public IReference {
public:
    // The held value's class.
    virtual const Loomkit::Type& Type() const = 0;
    virtual std::any GetValue() const = 0;
    // Throws std::bad_any_cast when the value is not of the held class.
    virtual void SetValue(const std::any& value) = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Loomkit
