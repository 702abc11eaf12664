/*
 * Checks the day arithmetic on UTC ticks and the daily reset decision that depends on it. Tests
 * that need a known present time install a fixed clock through the fixture, whose teardown puts
 * the system clock back so that later tests are not affected. The inputs run from ordinary days to
 * both ends of the 64-bit range.
 */
#include "framework/core/utility/utility_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/core/utility/utc_ticks.h"

using Loomkit::UtcTicks;
using Loomkit::Utility::Time;

namespace {

// 2026-12-30 00:00 UTC.
constexpr std::int64_t kMidnight =
    UtcTicks::UnixEpochTicks + 1798588800LL * UtcTicks::TicksPerSecond;

class FixedClock : public ::testing::Test {
protected:
    void SetNow(std::int64_t ticks) {
        // Captured by value, because the clock is called after SetNow has returned.
        UtcTicks::SetClock([ticks] { return ticks; });
    }
    void TearDown() override { UtcTicks::SetClock({}); }
};

}  // namespace

TEST_F(FixedClock, NewDayIsDecidedByTheUtcDate) {
    // What counts is whether the two dates differ, not the time between them. A save one tick
    // before midnight resets, one from almost 20 hours earlier on the same day does not, and one
    // dated a day ahead resets too.
    const struct {
        const char* name;
        std::int64_t now;
        std::int64_t saved;
        bool reset;
    } cases[] = {
        {"never reset", kMidnight + UtcTicks::TicksPerHour, 0, true},
        {"earlier today", kMidnight + 20 * UtcTicks::TicksPerHour,
         kMidnight + UtcTicks::TicksPerMinute, false},
        {"at midnight", kMidnight, kMidnight, false},
        {"last tick of yesterday", kMidnight, kMidnight - 1, true},
        {"a later day (clock turned back)", kMidnight, kMidnight + UtcTicks::TicksPerDay, true},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(Time::IsNeedReset(c.saved), c.reset) << c.name;
    }
}

TEST_F(FixedClock, SystemClockIsUtcTicks) {
    UtcTicks::SetClock({});
    // The machine's clock has to read later than 365 days before kMidnight for this to hold.
    EXPECT_GT(UtcTicks::Now(), kMidnight - UtcTicks::TicksPerDay * 365);
    EXPECT_FALSE(Time::IsNeedReset(UtcTicks::Now()));
    EXPECT_TRUE(Time::IsNeedReset(0));
}

TEST(UtcTicks, CalendarHelpers) {
    EXPECT_EQ(UtcTicks::Date(kMidnight + 5 * UtcTicks::TicksPerHour), kMidnight);
    EXPECT_EQ(UtcTicks::DayOfWeek(kMidnight), 3);  // a Wednesday
    EXPECT_EQ(UtcTicks::DayOfWeek(0), 1);          // 0001-01-01, a Monday
    EXPECT_EQ(UtcTicks::FromUnixMilliseconds(0), UtcTicks::UnixEpochTicks);
    EXPECT_DOUBLE_EQ(UtcTicks::TotalHours(UtcTicks::FromSeconds(5400)), 1.5);
}

// Wide enough for a day's bounds around any tick count.
__extension__ typedef __int128 WideTicks;

// Any value an edited save can hold gives a day that contains it.
TEST_F(FixedClock, EveryStoredValueHasADay) {
    SetNow(kMidnight);
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t saved :
         {min, min + 1, -UtcTicks::TicksPerDay - 1, -UtcTicks::TicksPerDay, std::int64_t{-1},
          std::int64_t{0}, kMidnight - 1, max - 1, max}) {
        SCOPED_TRACE(saved);
        const WideTicks day = UtcTicks::DayNumber(saved);
        // Days round down, also below zero: -1 belongs to day -1, which runs from -TicksPerDay up
        // to but not including 0. A division that truncates would give day 0 and break this check.
        EXPECT_LE(day * UtcTicks::TicksPerDay, saved);
        EXPECT_GT((day + 1) * UtcTicks::TicksPerDay, saved);
        const int weekday = UtcTicks::DayOfWeek(saved);
        EXPECT_TRUE(weekday >= 0 && weekday <= 6) << weekday;
        EXPECT_EQ(UtcTicks::Date(saved) % UtcTicks::TicksPerDay, 0);
        // Either sign is allowed because the day that holds the smallest value starts below what
        // 64 bits can represent, so Date cannot return that start. The cast keeps the subtraction
        // from overflowing.
        const WideTicks offset = static_cast<WideTicks>(UtcTicks::Date(saved)) - saved;
        EXPECT_TRUE(offset > -UtcTicks::TicksPerDay && offset < UtcTicks::TicksPerDay);
        EXPECT_TRUE(Time::IsNeedReset(saved)) << "none of them is today";
    }
    EXPECT_EQ(UtcTicks::DayNumber(-1), -1);
    EXPECT_EQ(UtcTicks::Date(-1), -UtcTicks::TicksPerDay);
}
