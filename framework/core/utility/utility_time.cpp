/*
 * Compares the UTC day numbers of a saved time and now, so a future day also differs.
 */
#include "framework/core/utility/utility_time.h"

#include "framework/core/utility/utc_ticks.h"

namespace Loomkit::Utility {

bool Time::IsNeedReset(std::int64_t lastResetDateTick) {
    return UtcTicks::DayNumber(lastResetDateTick) != UtcTicks::DayNumber(UtcTicks::Now());
}

}  // namespace Loomkit::Utility
