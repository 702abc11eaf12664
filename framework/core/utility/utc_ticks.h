#pragma once

#include <cstdint>
#include <functional>

namespace Loomkit {

// Times as the game saves them: ticks of 100 ns since 0001-01-01 00:00 UTC (0 is that
// minimum date), and spans as tick differences. The clock can be replaced for tests.
class UtcTicks {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // Ticks at 1970-01-01 00:00 UTC.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The current UTC time in ticks.
    static std::int64_t Now();
    // Midnight (UTC) of the day the ticks fall in. Defined for any saved value: in the few
    // ticks whose midnight lies below the smallest number, the next midnight.
    static std::int64_t Date(std::int64_t ticks) {
        std::int64_t date = 0;
        if (__builtin_mul_overflow(DayNumber(ticks), TicksPerDay, &date)) {
            return (ticks / TicksPerDay) * TicksPerDay;
        }
        return date;
    }
    static std::int64_t Today() { return Date(Now()); }
    // Whole days since 0001-01-01 (rounded down); two times share a calendar date when these
    // are equal.
    static std::int64_t DayNumber(std::int64_t ticks) {
        const std::int64_t days = ticks / TicksPerDay;
        return ticks % TicksPerDay < 0 ? days - 1 : days;
    }
    // 0 = Sunday ... 6 = Saturday (0001-01-01 was a Monday).
    static int DayOfWeek(std::int64_t ticks) {
        return static_cast<int>(Modulo(DayNumber(ticks) + 1, 7));
    }

    static std::int64_t FromUnixMilliseconds(std::int64_t ms) {
        return UnixEpochTicks + ms * TicksPerMillisecond;
    }
    static std::int64_t FromSeconds(double seconds) {
        return static_cast<std::int64_t>(seconds * TicksPerSecond);
    }
    static std::int64_t FromDays(double days) {
        return static_cast<std::int64_t>(days * TicksPerDay);
    }
    // A span in ticks as total seconds, minutes, hours or days (fractions kept).
    static double TotalSeconds(std::int64_t span) {
        return static_cast<double>(span) / TicksPerSecond;
    }
    static double TotalMinutes(std::int64_t span) {
        return static_cast<double>(span) / TicksPerMinute;
    }
    static double TotalHours(std::int64_t span) { return static_cast<double>(span) / TicksPerHour; }
    static double TotalDays(std::int64_t span) { return static_cast<double>(span) / TicksPerDay; }

    // Replaces the clock Now() reads; an empty function restores the system clock.
    static void SetClock(std::function<std::int64_t()> clock);

private:
    static std::int64_t Modulo(std::int64_t a, std::int64_t b) { return ((a % b) + b) % b; }
};

}  // namespace Loomkit
