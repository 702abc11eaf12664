/*
 * Steps the two-leg coin flight by hand, without an entity or a frame loop. Begin takes the start
 * position and the info and fixes the bend point; Step then advances the position by a time delta
 * and returns true only for the step that lands.
 */
#include "framework/runtime/utility/coin_flight.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/utility/coin_fly_info.h"

using LoomkitRuntime::CoinFlight;
using LoomkitRuntime::CoinFlyInfo;

TEST(CoinFlight, OutwardAndInwardLegsOnScaledTime) {
    engine::Random::InitState(3);
    CoinFlyInfo* info = CoinFlyInfo::Create({0, 0, 0}, {300, 900, 0}, 1.0f, nullptr);
    EXPECT_FLOAT_EQ(info->t1, 0.7f);
    EXPECT_FLOAT_EQ(info->t2, 0.3f);

    CoinFlight flight;
    flight.Begin({10, 20, 0}, *info);
    const engine::Vector3 bend = flight.Bend();
    // The bend is placed relative to the start (10, 20): x may lie on either side, y is at least
    // 50 above it.
    EXPECT_GE(bend.x, 10 - 200);
    EXPECT_LE(bend.x, 10 + 249);
    EXPECT_GE(bend.y, 20 + 50);
    EXPECT_LE(bend.y, 20 + 249);

    engine::Vector2 at{10, 20};
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(flight.Step(0, at)) << "time scale 0: no progress";
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(at.y, 20);

    // Legs of 0.5 s and 0.25 s stepped by 0.125 s.
    info->t1 = 0.5f;
    info->t2 = 0.25f;
    // Beginning again restarts the same flight object with the new leg times, so the bend is read
    // again too.
    flight.Begin({10, 20, 0}, *info);
    const engine::Vector3 bend2 = flight.Bend();
    EXPECT_FALSE(flight.Step(0.125f, at));
    EXPECT_FALSE(flight.Step(0.125f, at));
    EXPECT_NEAR(at.x, (10 + bend2.x) / 2, 1e-3) << "InOutSine is halfway at half time";
    EXPECT_FALSE(flight.Step(0.125f, at));
    EXPECT_FALSE(
        flight.Step(0.125f, at));  // reaches t1; the inward leg takes its first step in this frame
    EXPECT_EQ(flight.CurrentLeg(), CoinFlight::Leg::In);
    EXPECT_NEAR(at.x, bend2.x + (300 - bend2.x) * 0.5f, 1e-3);
    EXPECT_TRUE(flight.Step(0.125f, at));
    EXPECT_FLOAT_EQ(at.x, 300);
    EXPECT_FLOAT_EQ(at.y, 900);
    EXPECT_EQ(flight.CurrentLeg(), CoinFlight::Leg::Landed);
    EXPECT_FALSE(flight.Step(1, at)) << "lands once";
    Loomkit::ReferencePool::Release(info);
}
