#pragma once

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

// The generic pooled variable: OperatorVariable<T>::Create(value), read by conversion to T.
template <class T>
class OperatorVariable : public PooledVariable<OperatorVariable<T>, T> {};

}  // namespace Loomkit
