/*
 * Formats a time point by splitting it into a UTC calendar date and the time since that midnight.
 */
#include "framework/core/fsm/variable_text.h"

#include <cstdio>

namespace Loomkit {

std::string VariableText::DateTime(std::chrono::system_clock::time_point value) {
    using namespace std::chrono;
    // floor rounds down before 1970 too: one second before the epoch gives 1969-12-31 23:59:59,
    // where truncation would give 1970-01-01 and a negative time.
    const auto days = floor<std::chrono::days>(value);
    const year_month_day date(days);
    const hh_mm_ss time(floor<seconds>(value - days));
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02u %02d:%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

}  // namespace Loomkit
