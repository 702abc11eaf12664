/*
 * Gives the current time in 100 ns ticks, from a replacement function when one is set and from the
 * system clock otherwise.
 */
#include "framework/core/utility/utc_ticks.h"

#include <chrono>
#include <utility>

namespace Loomkit {

namespace {

// Built on first use, so it is ready even when called from another file's static initialiser.
std::function<std::int64_t()>& Clock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

}  // namespace

std::int64_t UtcTicks::Now() {
    if (const auto& clock = Clock()) return clock();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    return UnixEpochTicks + hundredNs.count();
}

void UtcTicks::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

}  // namespace Loomkit
