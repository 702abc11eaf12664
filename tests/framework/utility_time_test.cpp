#include "framework/core/utility/utility_time.h"

#include <gtest/gtest.h>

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
        UtcTicks::SetClock([ticks] { return ticks; });
    }
    void TearDown() override { UtcTicks::SetClock({}); }
};

}  // namespace

TEST_F(FixedClock, NewDayIsDecidedByTheUtcDate) {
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
