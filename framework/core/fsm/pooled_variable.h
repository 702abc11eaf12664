#pragma once

#include <utility>

#include "framework/core/fsm/typed_variable.h"
#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

// A typed variable taken from the reference pool by Create(value) and read back by
// conversion to T. TSelf is the concrete class, so Create hands out the right kind.
template <class TSelf, class T>
class PooledVariable : public TypedVariable<T> {
public:
    static TSelf* Create(T value) {
        TSelf* variable = ReferencePool::Acquire<TSelf>();
        variable->Value(std::move(value));
        return variable;
    }

    operator const T&() const { return this->Value(); }
};

}  // namespace Loomkit
