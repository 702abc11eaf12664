/*
 * Reads steady_clock, so changes to the system time cannot disturb frame lengths.
 */
#include "engine/app/platform.h"

#include <chrono>

namespace engine {

double Platform::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
