#pragma once

#include <cstdint>

namespace Loomkit::Utility {

class Time {
public:
    // True when the UTC calendar date of the saved ticks is not today's (0 is always a new day).
    static bool IsNeedReset(std::int64_t lastResetDateTick);
};

}  // namespace Loomkit::Utility
