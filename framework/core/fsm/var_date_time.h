/*
 * Holds a system clock time point, shown in UTC to the whole second.
 */
#pragma once

#include <chrono>

#include "framework/core/fsm/pooled_variable.h"

namespace Loomkit {

class VarDateTime final
    : public PooledVariable<VarDateTime, std::chrono::system_clock::time_point> {};

}  // namespace Loomkit
