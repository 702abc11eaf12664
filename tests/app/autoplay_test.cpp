#include <gtest/gtest.h>

#include <algorithm>

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/bot_sight.h"
#include "app/lauch.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/player_prefs.h"
#include "scene/money_kuang_child.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"

namespace {

using testsupport::SalonHarness;

// The player stands over the pile's stacked items (their ground footprint).
bool OnPile(const MoneyKuangChild& pile, engine::Vector3 player) {
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (int i = 0; i < pile.Count(); ++i) {
        const engine::Vector3 item = pile.Root()->TransformPoint(pile.LocalSlot(i));
        minX = std::min(minX, item.x);
        maxX = std::max(maxX, item.x);
        minZ = std::min(minZ, item.z);
        maxZ = std::max(maxZ, item.z);
    }
    return player.x >= minX && player.x <= maxX && player.z >= minZ && player.z <= maxZ;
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
    const MoneyKuangChild& pile = *world->InitMoneyChild;
    EXPECT_FALSE(OnPile(pile, salon.Player()->Position()));
    EXPECT_TRUE(salon.RunUntil([&] { return OnPile(pile, salon.Player()->Position()); }, 20.0));
}

// Without --consent the dialog asks; the bot reads the form and taps "Accept" on it.
TEST(Autoplay, AnswersTheConsentDialogByTappingAccept) {
    SalonHarness::Options options;
    options.consent = "";
    SalonHarness salon(options);
    ASSERT_TRUE(AutoplayBot::Attach());
    EXPECT_TRUE(salon.RunUntil(
        [] { return engine::PlayerPrefs::GetInt("KivSDK_CONSENT_CHOICE", 0) != 0; }, 10.0));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("KivSDK_CONSENT_CHOICE", 0), 1) << "accepted";
    EXPECT_EQ(BotSight{}.OpenForm("UIConsent"), nullptr);
}

}  // namespace
