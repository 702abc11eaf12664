/*
 * Checks a use counter that starts again on each UTC day and keeps its values in the preference
 * store. A test sets the clock, gets a counter from Create, uses it and releases it to the
 * reference pool. A later Create with the same key must therefore find the earlier count in the
 * store.
 */
#include "economy/day_reset_data.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/prefs/player_prefs.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utc_ticks.h"

namespace {

using Loomkit::UtcTicks;

// 2026-12-30 10:00 UTC.
constexpr std::int64_t kMorning =
    UtcTicks::UnixEpochTicks + 1798624800LL * UtcTicks::TicksPerSecond;

class DayResetDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        SetNow(kMorning);
    }
    void TearDown() override {
        // The clock function reads m_Now through this, so it has to be removed before the fixture
        // is destroyed.
        UtcTicks::SetClock(nullptr);
        engine::PlayerPrefs::DeleteAll();
    }
    void SetNow(std::int64_t ticks) {
        m_Now = ticks;
        UtcTicks::SetClock([this] { return m_Now; });
    }

private:
    std::int64_t m_Now = 0;
};

TEST_F(DayResetDataTest, CountsUsesOfOneDayAndStartsAgainOnTheNextUtcDay) {
    struct Step {
        std::int64_t now;
        int uses;
        const char* text;
        bool canUse;
    };
    // Two uses at 11:00 and one at 23:00 add up to 3/3, although each step creates its own
    // counter. The last step is only one hour later, so the reset follows the change of the UTC
    // date and not 24 elapsed hours.
    const Step steps[] = {
        {kMorning, 0, "0/3", true},
        {kMorning + UtcTicks::TicksPerHour, 2, "2/3", true},
        {kMorning + 13 * UtcTicks::TicksPerHour, 1, "3/3", false},  // 23:00 the same day
        {kMorning + 14 * UtcTicks::TicksPerHour, 0, "0/3", true},   // 00:00 the next day
    };
    for (const Step& step : steps) {
        SetNow(step.now);
        DayResetData* counter = DayResetData::Create("AdSpeed", 3);
        for (int i = 0; i < step.uses; ++i) counter->AddUseCount();
        EXPECT_EQ(counter->ToString(), step.text);
        EXPECT_EQ(counter->CanUse(), step.canUse);
        EXPECT_EQ(counter->LeftCount(), 3 - counter->CurrentCount());
        Loomkit::ReferencePool::Release(counter);
    }
}

TEST_F(DayResetDataTest, KeepsItsThreeValuesUnderTheSaveKeyWithTheirSuffixes) {
    DayResetData* counter = DayResetData::Create("AdMoney", 5);
    counter->AddUseCount();
    Loomkit::ReferencePool::Release(counter);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdMoneyCount"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AdMoneyLastTime"), std::to_string(kMorning));
    // The space at the end belongs to the stored key. A key spelled without it would not find
    // values that were saved before.
    EXPECT_EQ(engine::PlayerPrefs::GetString("AdMoneyLastRecrdTime "), std::to_string(kMorning));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AdMoneyLastRecrdTime"));
}

TEST_F(DayResetDataTest, AFirstEverCounterStartsAtZeroAndMarksToday) {
    DayResetData* counter = DayResetData::Create("Fresh", 2);
    EXPECT_EQ(counter->CurrentCount(), 0);
    // With nothing stored, LastTime takes the current clock value while LastRecrdTime stays 0, so
    // the two tell a first start from a later one.
    EXPECT_EQ(counter->LastTime(), kMorning);
    EXPECT_EQ(counter->LastRecrdTime(), 0);
    Loomkit::ReferencePool::Release(counter);
}

}  // namespace
