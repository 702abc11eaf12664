/*
 * Converts between UTC ticks and a 12-hour date text by way of a day count from 1970 and the
 * seconds within that day. Format drops fractions of a second, so parsing its text gives back
 * whole seconds. TryParse checks its input by converting the date to days and back, and writes
 * ticks only on success.
 */
#include "sdk/bundle/general_date_time.h"

#include <cstdio>
#include <cstring>

#include "framework/core/utility/utc_ticks.h"

namespace Kivrano {
namespace {

using Loomkit::UtcTicks;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 3/7/2024 the year of the era is 24, the day of the year 6 (from March 1) and the result
    // 19789.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// Division rounding down, where / rounds toward zero. One tick before 1970 gives day -1 instead of
// 0, which keeps the time of day in Format from going negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::string GeneralDateTime::Format(std::int64_t ticks) {
    const std::int64_t sinceEpoch = ticks - UtcTicks::UnixEpochTicks;
    const std::int64_t days = FloorDiv(sinceEpoch, UtcTicks::TicksPerDay);
    const std::int64_t seconds =
        (sinceEpoch - days * UtcTicks::TicksPerDay) / UtcTicks::TicksPerSecond;
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days, year, month, day);
    const int hour = static_cast<int>(seconds / 3600);
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%u/%u/%lld %d:%02d:%02d %s", month, day,
                  static_cast<long long>(year), hour12, static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60), hour < 12 ? "AM" : "PM");
    return text;
}

bool GeneralDateTime::TryParse(std::string_view text, std::int64_t& ticks) {
    const std::string copy(text);
    unsigned month = 0, day = 0;
    long long year = 0;
    int hour = 0, minute = 0, second = 0, used = 0;
    char half[3] = {};
    // %n is not counted among the seven fields. It stores how many characters were read, so text
    // left over after AM or PM makes the parse fail.
    if (std::sscanf(copy.c_str(), "%u/%u/%lld %d:%d:%d %2s%n", &month, &day, &year, &hour, &minute,
                    &second, half, &used) != 7 ||
        static_cast<std::size_t>(used) != copy.size())
        return false;
    const bool pm = std::strcmp(half, "PM") == 0;
    if ((!pm && std::strcmp(half, "AM") != 0) || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour < 1 || hour > 12 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    // 12 AM becomes 0, 12 PM stays 12 and 5 PM becomes 17.
    const int hour24 = hour % 12 + (pm ? 12 : 0);
    const std::int64_t days = DaysFromCivil(year, month, day);
    std::int64_t checkYear = 0;
    unsigned checkMonth = 0, checkDay = 0;
    CivilFromDays(days, checkYear, checkMonth, checkDay);
    // A day past the month's end rolls into the next month: 2/30/2024 comes back as 3/1, and 1 is
    // not 30.
    if (checkDay != day) return false;  // 2/30 and the like
    ticks = UtcTicks::UnixEpochTicks + days * UtcTicks::TicksPerDay +
            (hour24 * 3600 + minute * 60 + second) * UtcTicks::TicksPerSecond;
    return true;
}

}  // namespace Kivrano
