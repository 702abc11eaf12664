/*
 * Checks the play-time reports and the date text that goes with them. The fixture puts a settable
 * clock and a desktop analytics SDK under the component, empties the preferences, and lets a test
 * play minutes without running frames. Reports are then read back by name from the base fixture's
 * event file, and the counters from the preferences, which carry over between two launches in one
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/utility/utc_ticks.h"
#include "sdk/analytics/desktop_analytics_sdk.h"
#include "sdk/bundle/general_date_time.h"
#include "sdk/bundle/kiv_sdk_time.h"
#include "sdk_fixture.h"

namespace {

using Kivrano::GeneralDateTime;
using Kivrano::KivSDKTime;
using Loomkit::UtcTicks;

// 2024-03-07 09:30 UTC.
constexpr std::int64_t kMorning =
    UtcTicks::UnixEpochTicks + 1709803800LL * UtcTicks::TicksPerSecond;

class KivSDKTimeTest : public sdktest::SdkTest {
protected:
    // The base opens the event file, so it runs first. The clock callback reads the member through
    // this, so a test moves time just by changing now.
    void SetUp() override {
        SdkTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        UtcTicks::SetClock([this] { return now; });
        Kivrano::AnalyticsManager::UseSdk(&analytics);
    }
    // The clock callback holds this, so it is removed before the fixture goes away.
    void TearDown() override {
        UtcTicks::SetClock(nullptr);
        engine::PlayerPrefs::DeleteAll();
        SdkTest::TearDown();
    }
    KivSDKTime* Launch() {
        auto* clock = engine::GameObject::Create("Clock", scene)->AddComponent<KivSDKTime>();
        clock->Start();
        return clock;
    }
    // Puts the timer at its threshold before each Update, so one call completes one minute
    // whatever the frame time is.
    static void PlayMinutes(KivSDKTime* clock, int minutes) {
        for (int i = 0; i < minutes; ++i) {
            clock->countTime = static_cast<float>(KivSDKTime::MINUTES);
            clock->Update();
        }
    }
    // Adds up both services and compares whole names, so "minutes:4" does not match "minutes:49".
    int Count(const std::string& name) const {
        const auto names = Names("analytics");
        const auto attributions = Names("attribution");
        return static_cast<int>(std::count(names.begin(), names.end(), name) +
                                std::count(attributions.begin(), attributions.end(), name));
    }

    std::int64_t now = kMorning;
    engine::Scene scene{"Clock"};
    Kivrano::DesktopAnalyticsSdk analytics;
};

TEST(GeneralDateTimeTest, WritesAndReadsTheEnUsGeneralFormat) {
    const std::int64_t midnight = UtcTicks::Date(kMorning);
    EXPECT_EQ(GeneralDateTime::Format(midnight), "3/7/2024 12:00:00 AM");
    EXPECT_EQ(GeneralDateTime::Format(kMorning), "3/7/2024 9:30:00 AM");
    EXPECT_EQ(GeneralDateTime::Format(midnight + 13 * UtcTicks::TicksPerHour),
              "3/7/2024 1:00:00 PM");
    std::int64_t read = 0;
    ASSERT_TRUE(GeneralDateTime::TryParse("3/7/2024 9:30:00 AM", read));
    EXPECT_EQ(read, kMorning);
    // In turn: no text, another layout, a day February lacks, hour 13 on a twelve-hour clock, and
    // trailing text.
    for (const char* bad : {"", "2024-03-07", "2/30/2024 12:00:00 AM", "3/7/2024 13:00:00 PM",
                            "3/7/2024 9:30:00 AM x"})
        EXPECT_FALSE(GeneralDateTime::TryParse(bad, read)) << bad;
}

TEST_F(KivSDKTimeTest, TheFirstRunStoresItsDateAndReportsMinuteZero) {
    KivSDKTime* clock = Launch();
    EXPECT_EQ(engine::PlayerPrefs::GetString(KivSDKTime::FirstTimeKey), "3/7/2024 12:00:00 AM");
    // The fallback of -1 tells a stored zero from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KivSDKTime::CountMinuteKey, -1), 0);
    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"minutes_thousand:0", "minutes:0"}));
    EXPECT_EQ(clock->CountDay(), 0);
}

TEST_F(KivSDKTimeTest, TenMinuteBlocksAndTheMinuteReportsUntilTheirLimits) {
    KivSDKTime* clock = Launch();
    PlayMinutes(clock, 9);
    EXPECT_EQ(Count("minutes_10"), 0);
    PlayMinutes(clock, 1);
    EXPECT_EQ(Count("minutes_10"), 1);
    PlayMinutes(clock, 10);
    EXPECT_EQ(Count("minutes_10"), 2);
    EXPECT_EQ(Count("minutes:20"), 1);
    PlayMinutes(clock, 280);  // 300 minutes played
    EXPECT_EQ(Count("minutes:49"), 1);
    EXPECT_EQ(Count("minutes_thousand:299"), 1);
    EXPECT_EQ(Count("minutes_thousand:300"), 0);
    EXPECT_EQ(Count("minutes:50"), 0);  // "minutes" stops after 49
    PlayMinutes(clock, 10);
    // 310 minutes make 31 blocks of ten; the event is still sent for the last one while the stored
    // block count stays at 30.
    EXPECT_EQ(Count("minutes_10"), 31);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KivSDKTime::CountMinuteKey), 310);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KivSDKTime::CountTenMinuteKey), 30);
}

TEST_F(KivSDKTimeTest, TheNextCalendarDayEndsTheMinutesEventAcrossLaunches) {
    PlayMinutes(Launch(), 3);
    // 09:30 plus 15 hours is 00:30 on 8 March, so less than 24 hours already counts as day 1.
    now += 15 * UtcTicks::TicksPerHour;  // past midnight: the second day
    KivSDKTime* second = Launch();
    EXPECT_EQ(second->CountDay(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KivSDKTime::CountDayKey), 1);
    // The stored count of 3 carries over, so this minute is reported as 4, in the thousand series
    // alone.
    PlayMinutes(second, 1);
    EXPECT_EQ(Count("minutes_thousand:4"), 1);
    EXPECT_EQ(Count("minutes:4"), 0);
    EXPECT_EQ(Count("minutes:3"), 1);
}

}  // namespace
