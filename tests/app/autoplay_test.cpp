#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/bot_sight.h"
#include "app/autoplay/bot_walker.h"
#include "app/lauch.h"
#include "economy/grow_updata_with_good.h"
#include "engine/app/command_line.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_tag_penalties.h"
#include "engine/nav/pathfinder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/create_customer_child.h"
#include "scene/guide_ui_entity.h"
#include "scene/hr_room_entity_child.h"
#include "scene/money_kuang_child.h"
#include "scene/quarrel_child.h"
#include "scene/sharmpoo_provide_child.h"
#include "scene/station_binds.h"
#include "scene/trigger_component.h"
#include "scene/wash_hair_entity_child.h"
#include "scene/world_entity.h"
#include "support/prepared_save.h"
#include "support/salon_harness.h"
#include "world/data_world.h"
#include "world/game_event_info.h"
#include "world/hr_room_info.h"
#include "world/i_guide_set_interface.h"
#include "world/level_info.h"
#include "world/world_info.h"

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

// A level-up opens the level reward; the bot takes it, doubled by the ad the headless network
// plays at once, and the panel closes with the reward in the purse.
TEST(Autoplay, TakesTheLevelRewardDoubledByAnAd) {
    SalonHarness salon;
    ASSERT_TRUE(salon.RunToBattle());
    salon.Step(120);  // the ads load
    ASSERT_TRUE(AutoplayBot::Attach());
    LevelInfo* level = Lauch::World->WorldInfo()->LevelInfo();
    const double gold = BotSight{}.Gold();
    while (level->Level().Value() < 2) level->AddBuildExp();
    ASSERT_TRUE(salon.RunUntil([] { return BotSight{}.OpenForm("UIUpgrade") != nullptr; }, 10.0));
    EXPECT_TRUE(salon.RunUntil([] { return BotSight{}.OpenForm("UIUpgrade") == nullptr; }, 10.0));
    EXPECT_GT(BotSight{}.Gold(), gold);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAYER_AD_COUNT", 0), 1) << "the reward came by an ad";
}

// In a window the ad covers the screen with its countdown and a close button: the bot lets it
// run (closing it early would forfeit the doubled reward and open the panel's ad again and
// again), then closes it itself, or the network does with auto-close (the --autoplay default).
TEST(Autoplay, WatchesAnAdOnTheScreenToItsEndForTheDoubledLevelReward) {
    for (const char* ads :
         {"instant=0,countdown=1,latency=0.2", "instant=0,countdown=1,latency=0.2,auto-close=1"}) {
        SCOPED_TRACE(ads);
        const engine::CommandLine saved = engine::CommandLine::Current();
        {
            SalonHarness::Options options;
            options.prepareSave = [ads] { engine::CommandLine::Current().ads = ads; };
            SalonHarness salon(options);
            ASSERT_TRUE(salon.RunToBattle());
            salon.Step(120);  // the ads load
            ASSERT_TRUE(AutoplayBot::Attach());
            LevelInfo* level = Lauch::World->WorldInfo()->LevelInfo();
            const double gold = BotSight{}.Gold();
            while (level->Level().Value() < 2) level->AddBuildExp();
            ASSERT_TRUE(
                salon.RunUntil([] { return BotSight{}.OpenForm("UIHouseAd") != nullptr; }, 10.0));
            EXPECT_TRUE(
                salon.RunUntil([] { return BotSight{}.OpenForm("UIUpgrade") == nullptr; }, 10.0));
            EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAYER_AD_COUNT", 0), 1);
            EXPECT_GT(BotSight{}.Gold(), gold);
        }
        engine::CommandLine::Current() = saved;
    }
}

// With no ad to be had the ad button only brings up the "not ready" toast: the bot takes the
// single reward instead of asking for the ad for ever.
TEST(Autoplay, WithNoAdToBeHadTakesTheSingleLevelReward) {
    const engine::CommandLine saved = engine::CommandLine::Current();
    {
        SalonHarness::Options options;
        options.prepareSave = [] { engine::CommandLine::Current().ads = "fill=0"; };
        SalonHarness salon(options);
        ASSERT_TRUE(salon.RunToBattle());
        salon.Step(120);
        ASSERT_TRUE(AutoplayBot::Attach());
        LevelInfo* level = Lauch::World->WorldInfo()->LevelInfo();
        const double gold = BotSight{}.Gold();
        while (level->Level().Value() < 2) level->AddBuildExp();
        ASSERT_TRUE(
            salon.RunUntil([] { return BotSight{}.OpenForm("UIUpgrade") != nullptr; }, 10.0));
        EXPECT_TRUE(
            salon.RunUntil([] { return BotSight{}.OpenForm("UIUpgrade") == nullptr; }, 10.0));
        EXPECT_GT(BotSight{}.Gold(), gold);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAYER_AD_COUNT", 0), 0);
    }
    engine::CommandLine::Current() = saved;
}

// In the fully built salon the walker steers the stick along the mesh's way to the farthest work
// spot: it gets there in about the time the way takes at walking speed (no stalls, no
// overshooting round the corners) and keeps to the walkable floor.
TEST(Autoplay, TheWalkerReachesTheFarthestWorkSpotAlongTheMeshPath) {
    SalonHarness::Options options;
    options.prepareSave = testsupport::PreparedSave("--all");
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    salon.Step(60);
    const engine::Vector3 from = salon.Player()->Position();
    engine::Vector3 goal;
    float length = 0.f;
    for (const WorkModuleBind* station : BotSight{}.WorldComponents<WorkModuleBind>()) {
        if (station->TouchWork == nullptr) continue;
        const engine::Vector3 spot =
            BotSight{}.Floor(station->TouchWork->GetTransform()->Position());
        std::vector<engine::Vector3> corners;
        if (!engine::Pathfinder::FindPath(from, spot, engine::NavTagPenalties{}, corners)) continue;
        float along = 0.f;
        for (std::size_t i = 1; i < corners.size(); ++i)
            along += (corners[i] - corners[i - 1]).Magnitude();
        if (along > length) {
            length = along;
            goal = spot;
        }
    }
    ASSERT_GT(length, 20.f);

    BotWalker walker;
    const double began = engine::Time::UnscaledTime();
    float offMesh = 0.f;
    EXPECT_TRUE(salon.RunUntil(
        [&] {
            const engine::Vector3 at = salon.Player()->Position();
            offMesh = std::max(
                offMesh, (BotSight{}.Floor(at) - engine::Vector3{at.x, 0.f, at.z}).Magnitude());
            salon.Pointer().Steer(
                walker.Stick(salon.Player()->Position(), goal, engine::Time::UnscaledTime()));
            if (walker.Arrived()) salon.Pointer().Release();
            return walker.Arrived();
        },
        30.0));
    // At 10 units a second along the path, with a little for the turns.
    const double took = engine::Time::UnscaledTime() - began;
    EXPECT_LT(took, length / 10.f * 1.2 + 0.5);
    EXPECT_LT(offMesh, 0.5f) << "the walker kept to the walkable floor";
}

// With the door's unlock step started, the bot walks to the place the step's marker points at.
TEST(Autoplay, WalksToWhereTheGuideMarkerPoints) {
    SalonHarness::Options options;
    options.prepareSave =
        testsupport::PreparedSave("--world 1 --row 2 --take-start-money --gold 0");
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    GameEventInfo* step = SalonHarness::FindGuideEvent("UnlockDoor");
    ASSERT_NE(step, nullptr);
    const GuideUIEntity* marker = Lauch::Entity->GetEntity<GuideUIEntity>(
        [step](GuideUIEntity* m) { return m->GameEvent() == step; });
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->GuideTarget(), nullptr);
    const engine::Vector3 place =
        BotSight{}.Floor(marker->GuideTarget()->GetGuideUIPosition(step, true));
    ASSERT_GT((place - salon.Player()->Position()).Magnitude(), 1.f);
    ASSERT_TRUE(AutoplayBot::Attach());
    EXPECT_TRUE(salon.RunUntil(
        [&] {
            const engine::Vector3 at = salon.Player()->Position();
            return (engine::Vector3{at.x, 0.f, at.z} - engine::Vector3{place.x, 0.f, place.z})
                       .Magnitude() <= BotWalker::ArriveDistance;
        },
        20.0));
}

// Once staff recruitment is done, ad-reward pickups pop up; the bot, with no customer to serve
// (serving comes first), steps on one and watches the ad its offer asks for.
TEST(Autoplay, StepsOnAnAdRewardPickupAndWatchesItsAd) {
    SalonHarness::Options options;
    options.prepareSave =
        testsupport::PreparedSave("--world 1 --row 18 --take-start-money --gold 0");
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    WorldEntity* world = Lauch::Entity->GetEntity<WorldEntity>();
    ASSERT_NE(world, nullptr);
    for (CreateCustomerChild* spawner : world->GetEntitiesChild<CreateCustomerChild>())
        spawner->guideIsFinish = false;
    ASSERT_TRUE(AutoplayBot::Attach());
    EXPECT_TRUE(salon.RunUntil(
        [] { return engine::PlayerPrefs::GetInt("PLAYER_AD_COUNT", 0) >= 1; }, 120.0));
}

// The bottles each washing station holds, by station ID order.
std::vector<int> Shampoo() {
    std::vector<int> counts;
    for (const WashHairEntityChild* station : BotSight{}.InWorld<WashHairEntityChild>())
        if (station->Unlocked()) counts.push_back(station->SharmpooCount());
    return counts;
}

// Washing station 1 has used its last bottle and no employee is there to fetch one: the bot
// fetches two from the shelf and puts both at the station, through the stick alone, and goes
// on with empty hands.
TEST(Autoplay, FetchesShampooForAWashingStationThatHasNone) {
    SalonHarness::Options options;
    options.prepareSave = [] {
        testsupport::PreparedSave(
            "--world 1 --row 18 --take-start-money --gold 0 --hire-level 0")();
        engine::PlayerPrefs::SetInt("<Root>.World1.WashHair_1.SharmpooCount", 0);
    };
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    ASSERT_EQ(Shampoo(), (std::vector<int>{0, 2, 2}));
    ASSERT_TRUE(AutoplayBot::Attach());
    EXPECT_TRUE(salon.RunUntil(
        [] {
            return Shampoo() == std::vector<int>{2, 2, 2};
        },
        40.0))
        << testing::PrintToString(Shampoo());
    EXPECT_TRUE(salon.RunUntil([] { return BotSight{}.PlayerCarried() == 0; }, 5.0));
}

// With every station full, bottles taken at the shelf keep the player from working: the bot
// throws them into the trash can and leaves the stations as they were.
TEST(Autoplay, ThrowsBottlesNoStationTakesIntoTheTrashCan) {
    SalonHarness::Options options;
    options.prepareSave =
        testsupport::PreparedSave("--world 1 --row 18 --take-start-money --gold 0 --hire-level 0");
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    const std::vector<SharmpooProvideChild*> shelves = BotSight{}.InWorld<SharmpooProvideChild>();
    ASSERT_EQ(shelves.size(), 1u);
    ASSERT_NE(shelves.front()->triggerComponent, nullptr);
    ASSERT_TRUE(salon.DrivePlayerTo(
        BotSight{}.Floor(shelves.front()->triggerComponent->GetTransform()->Position())));
    ASSERT_TRUE(salon.RunUntil([] { return BotSight{}.PlayerCarried() == 2; }, 2.0));
    ASSERT_TRUE(AutoplayBot::Attach());
    EXPECT_TRUE(salon.RunUntil([] { return BotSight{}.PlayerCarried() == 0; }, 30.0));
    EXPECT_EQ(Shampoo(), (std::vector<int>{2, 2, 2}));
}

// The robot's time has run out and cut hair waits: the bot walks onto the dock and refills the
// robot on its panel (for an ad, the free refill having been used), so the robot sweeps again.
TEST(Autoplay, RefuelsTheRobotWhenHairWaitsAndItsTimeHasRunOut) {
    SalonHarness::Options options;
    options.prepareSave = [] {
        testsupport::PreparedSave(
            "--world 1 --row 23 --take-start-money --gold 0 --hire-level 0")();
        engine::PlayerPrefs::SetFloat("<Root>.World1.Robot", 0.f);
    };
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    const WorldInfo* world = Lauch::World->WorldInfo();
    ASSERT_FLOAT_EQ(world->RobotLeftTime().Value(), 0.f);
    ASSERT_TRUE(AutoplayBot::Attach());
    EXPECT_TRUE(salon.RunUntil([world] { return world->RobotLeftTime().Value() > 0.f; }, 180.0));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAYER_AD_COUNT", 0), 1) << "refilled for an ad";
}

// Past the guide's quarrel step no marker shows a quarrel: the bot, alone in the salon, lets the
// washing queue grow until an annoyed customer quarrels, and walks over and settles it.
TEST(Autoplay, SettlesAQuarrelNoGuideMarkerShows) {
    SalonHarness::Options options;
    options.prepareSave =
        testsupport::PreparedSave("--world 1 --row 23 --take-start-money --gold 0 --hire-level 0");
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    const std::vector<QuarrelChild*> quarrels = BotSight{}.InWorld<QuarrelChild>();
    ASSERT_EQ(quarrels.size(), 1u);
    const QuarrelChild& quarrel = *quarrels.front();
    ASSERT_FALSE(quarrel.CompleteWork);
    ASSERT_TRUE(AutoplayBot::Attach());
    EXPECT_TRUE(salon.RunUntil([&] { return quarrel.CompleteWork; }, 900.0));
}

// The levels of the HR office's three upgrades (staff hired, work speed, income).
std::vector<int> HireLevels() {
    const std::vector<HRRoomEntityChild*> rooms = BotSight{}.InWorld<HRRoomEntityChild>();
    if (rooms.size() != 1 || rooms.front()->Data == nullptr) return {};
    const HRRoomInfo& data = *rooms.front()->Data;
    return {data.Level_HireInfo()->Level(), data.Level_WorkSpeed()->Level(),
            data.Level_IncomeInfo()->Level()};
}

// The HR room is bought and the purse holds plenty; no guide step sends the bot there. It walks
// onto the HR spot on its own, buys an upgrade with gold on the panel and closes the panel.
TEST(Autoplay, BuysAnHrOfficeUpgradeWithGoldOnItsOwn) {
    SalonHarness::Options options;
    options.prepareSave = testsupport::PreparedSave(
        "--world 1 --row 23 --take-start-money --gold 100000 --hire-level 1");
    SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    const std::vector<int> before = HireLevels();
    ASSERT_EQ(before.size(), 3u);
    const double gold = BotSight{}.Gold();
    ASSERT_TRUE(AutoplayBot::Attach());
    EXPECT_TRUE(salon.RunUntil([&] { return HireLevels() != before; }, 60.0))
        << testing::PrintToString(HireLevels());
    EXPECT_LT(BotSight{}.Gold(), gold) << "paid with gold";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAYER_AD_COUNT", 0), 0) << "not for an ad";
    EXPECT_TRUE(salon.RunUntil([] { return BotSight{}.OpenForm("UIHire") == nullptr; }, 10.0));
}

}  // namespace
