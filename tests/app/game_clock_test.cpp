#include <gtest/gtest.h>

#include "app/lauch.h"
#include "economy/buff_type.h"
#include "economy/data_buff.h"
#include "engine/time/time.h"
#include "framework/core/utility/utc_ticks.h"
#include "support/salon_harness.h"

namespace {

using Loomkit::UtcTicks;
using testsupport::SalonHarness;

// A boost lasts its seconds of play, not of the wall clock: at 2 s a frame a 5-minute boost
// ends after 150 frames, and the game's UTC has moved exactly as far as the game time.
TEST(GameClock, ABoostLastsItsLengthInGameTimeAtALargeFrameTime) {
    SalonHarness::Options options;
    options.frameSeconds = 2.f;
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle(60.0));
    const std::int64_t utcAtStart = UtcTicks::Now();
    const double gameAtStart = engine::Time::UnscaledTime();

    Lauch::Buff->AddBuffTime(GameBuff::BuffType::Speed, 300.0);
    salon.Step(149);
    EXPECT_TRUE(Lauch::Buff->CheckActive(GameBuff::BuffType::Speed)) << "after 298 s";
    salon.Step(1);
    EXPECT_FALSE(Lauch::Buff->CheckActive(GameBuff::BuffType::Speed)) << "after 300 s";
    EXPECT_EQ(UtcTicks::Now() - utcAtStart,
              UtcTicks::FromSeconds(engine::Time::UnscaledTime() - gameAtStart));
}

// Skipping the clock ahead counts as time away; a restart carries on from where it stood.
TEST(GameClock, AdvanceSkipsAheadAndARestartKeepsTheTime) {
    SalonHarness salon;
    ASSERT_TRUE(salon.RunToBattle());
    Lauch::Buff->AddBuffTime(GameBuff::BuffType::Auto, 120.0);
    salon.AdvanceUtc(100.0);
    EXPECT_TRUE(Lauch::Buff->CheckActive(GameBuff::BuffType::Auto));
    const std::int64_t before = UtcTicks::Now();
    salon.Restart();
    EXPECT_GE(UtcTicks::Now(), before);
    ASSERT_TRUE(salon.RunToBattle());
    EXPECT_TRUE(Lauch::Buff->CheckActive(GameBuff::BuffType::Auto));
    salon.AdvanceUtc(21.0);
    salon.Step();
    EXPECT_FALSE(Lauch::Buff->CheckActive(GameBuff::BuffType::Auto));
}

}  // namespace
