#include <gtest/gtest.h>

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/bot_sight.h"
#include "app/autoplay/bot_walker.h"
#include "app/lauch.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scene/money_kuang_child.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"

namespace {

using testsupport::SalonHarness;

float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3{a.x - b.x, 0.f, a.z - b.z}.Magnitude();
}

// Put in before the loading screen has gone, the bot waits for it, then walks from the closed
// door onto the starting money through the stick alone.
TEST(Autoplay, WalksOntoTheStartingMoneyThroughTheStick) {
    SalonHarness salon;
    ASSERT_TRUE(AutoplayBot::Attach());
    ASSERT_TRUE(salon.RunToBattle());
    WorldEntity* world = BotSight{}.World();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->InitMoneyChild, nullptr);
    const engine::Vector3 pile = world->InitMoneyChild->Root()->Position();
    EXPECT_TRUE(salon.RunUntil(
        [&] {
            return GroundDistance(salon.Player()->Position(), pile) <= BotWalker::ArriveDistance;
        },
        20.0));
}

}  // namespace
