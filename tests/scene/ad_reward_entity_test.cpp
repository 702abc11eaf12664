/*
 * Plays the salon through a harness, frame by frame, and checks the life of the ad reward pickups.
 * They start Inactive, turn Active when the StaffRecruitment guide event finishes, come to Show on
 * a free spot after a wait, and return to Active when their time runs out or their reward is
 * taken. Tests either wait for a pickup in game time or call GM_ShowReward to bring it out at
 * once. The pickups share the static useIndexList, which records the spots in use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "economy/buff_type.h"
#include "economy/data_buff.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/ad_reward_entity.h"
#include "scene/random_point_component.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "ui/ui_ad_reward.h"
#include "world/ad_reward_info_data.h"
#include "world/data_world.h"
#include "world/game_event_info.h"
#include "world/get_ad_reward_event_arg.h"
#include "world/world_info.h"

namespace {

using AdRewardType = ConstClassValue::AdRewardType;
using State = AdRewardEntity::StateType;

// Each test gets its own harness, already run to the battle scene. The static helpers look
// entities up through the global Lauch components, so they work only once SetUp has succeeded.
class AdRewardEntityTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(salon.RunToBattle()); }

    static std::vector<AdRewardEntity*> Pickups() {
        std::vector<AdRewardEntity*> pickups;
        Lauch::Entity->GetEntities<AdRewardEntity>(pickups);
        return pickups;
    }
    // Finds the pickup by its reward type, so the tests don't depend on the order in which the
    // entities are listed.
    static AdRewardEntity* Pickup(AdRewardType type) {
        return Lauch::Entity->GetEntity<AdRewardEntity>(
            [type](AdRewardEntity* p) { return p->RewardType() == type; });
    }
    static bool Shown(const AdRewardEntity* pickup) {
        return pickup->GetGameObject()->ActiveSelf();
    }
    static RandomPointComponent& Spots() {
        return *Lauch::Entity->GetEntity<WorldEntity>()->Bind()->ADRewardSpawn;
    }
    // Turns a position back into a spot index by exact comparison, so a pickup must stand
    // precisely on its spot. Returns -1 when no spot matches.
    static int SpotAt(engine::Vector3 position) {
        for (int i = 0; i < Spots().Count(); ++i)
            if (Spots().Item(i)->Position() == position) return i;
        return -1;
    }
    // The step that lets the pickups out, finished as its marker would.
    static void FinishStaffRecruitment() {
        GameEventInfo* e = testsupport::SalonHarness::FindGuideEvent("StaffRecruitment");
        ASSERT_NE(e, nullptr);
        e->StartGameEvent();
        e->FinishGameEvent();
    }
    // Seconds until the pickup shows, at most maxSeconds (-1 when it did not).
    double SecondsUntilShown(const AdRewardEntity* pickup, double maxSeconds) {
        // Counts 60 frames to the second, so a limit of 31 allows 1860 steps. The check comes
        // before the step, so a pickup already showing gives 0.
        for (int frame = 0; frame < maxSeconds * 60; ++frame) {
            if (Shown(pickup)) return frame / 60.0;
            salon.Step();
        }
        return -1;
    }

    testsupport::SalonHarness salon;
};

TEST_F(AdRewardEntityTest, PickupsWaitHiddenUntilStaffRecruitmentFinishesThenPopUpInTheirTime) {
    const std::vector<AdRewardEntity*> pickups = Pickups();
    // The checks that follow rely on one pickup for each reward type.
    ASSERT_EQ(pickups.size(), 3u) << "one a template: money, speed, work speed";
    for (AdRewardEntity* pickup : pickups) {
        EXPECT_EQ(pickup->State, State::Inactive);
        EXPECT_FALSE(Shown(pickup));
    }
    // Forty seconds is longer than the money pickup's longest wait of 30, so a pickup that ignored
    // the guide event would have shown by now.
    salon.Step(60 * 40);
    for (AdRewardEntity* pickup : pickups) EXPECT_FALSE(Shown(pickup)) << "still inactive";

    FinishStaffRecruitment();
    salon.Step();
    for (AdRewardEntity* pickup : pickups) EXPECT_EQ(pickup->State, State::Active);

    // If the pickup never shows, the helper's -1 fails the lower bound. The extra tenth of a
    // second in the upper bound leaves room for whole frames.
    const double money = SecondsUntilShown(Pickup(AdRewardType::Money), 31);
    EXPECT_GE(money, 10.0);
    EXPECT_LE(money, 30.1);
    AdRewardEntity* speed = Pickup(AdRewardType::Speed);
    const double speedWait = SecondsUntilShown(speed, 91);
    // The second wait is counted from the moment the money pickup showed, so the two are added.
    // With money at 20 s and speed 60 s later, the sum is 80, inside the 70 to 90 window.
    EXPECT_GE(speedWait + money, 70.0);
    EXPECT_LE(speedWait + money, 90.1);
    EXPECT_EQ(speed->State, State::Show);
    EXPECT_GE(SpotAt(speed->CachedTransform()->Position()), 0) << "it stands on a spot";
    EXPECT_DOUBLE_EQ(speed->rewardValue, 300.0);
    EXPECT_EQ(
        speed->Bind()->textTaskImageComponent->GetText(),
        LoomkitRuntime::LocalizationComponent::Instance()->GetString("AdRewardContent_Speed_Tip"));
}

TEST_F(AdRewardEntityTest, APickupGrowsOnItsSpotStaysItsTimeThenShrinksAndFreesTheSpot) {
    FinishStaffRecruitment();
    salon.Step();
    AdRewardEntity* money = Pickup(AdRewardType::Money);
    money->GM_ShowReward();
    ASSERT_EQ(money->State, State::Show);
    const int spot = money->currentUseIndex;
    EXPECT_EQ(SpotAt(money->CachedTransform()->Position()), spot);
    EXPECT_EQ(AdRewardEntity::useIndexList, std::vector<int>{spot});
    // No frame has run since the pickup came out, so this is the scale its growth starts from.
    EXPECT_NEAR(money->CachedTransform()->LocalScale().x, 0.4f, 1e-4f);
    // Thirty frames are half a second, just past the 0.4 s of growth.
    salon.Step(30);
    EXPECT_NEAR(money->CachedTransform()->LocalScale().x, 1.f, 1e-4f) << "grown in 0.4 s";

    int frames = 0;
    // The cap of 40 s lies beyond the longest stay of 34, so a pickup that never leaves fails the
    // upper bound below instead of hanging the test.
    while (money->State == State::Show && frames < 60 * 40) {
        salon.Step();
        ++frames;
    }
    // The count starts after the 30 growth frames, so up to half a second of the stay is already
    // gone.
    EXPECT_GE(frames / 60.0, 25.0 - 0.5);
    EXPECT_LE(frames / 60.0, 34.0 + 0.05);
    // The state leaves Show as soon as the stay ends, but the object remains active until it has
    // shrunk.
    EXPECT_TRUE(Shown(money)) << "shrinking";
    salon.Step(30);
    EXPECT_FALSE(Shown(money));
    EXPECT_EQ(money->currentUseIndex, -1);
    // The spot must be given back, or later pickups would run out of places.
    EXPECT_TRUE(AdRewardEntity::useIndexList.empty());
}

TEST_F(AdRewardEntityTest, PickupsPoppingUpTogetherTakeDifferentSpots) {
    FinishStaffRecruitment();
    salon.Step();
    std::set<int> spots;
    for (AdRewardEntity* pickup : Pickups()) {
        pickup->GM_ShowReward();
        spots.insert(pickup->currentUseIndex);
        EXPECT_EQ(SpotAt(pickup->CachedTransform()->Position()), pickup->currentUseIndex);
    }
    // A set drops duplicates, so three entries mean three different spots. The next check rules
    // out -1, the index of a pickup without a spot.
    EXPECT_EQ(spots.size(), 3u);
    EXPECT_EQ(spots.count(-1), 0u);

    // Two of three spots are taken, which leaves one right answer however the choice is drawn. In
    // round 4 spots 1 and 2 are used, so the answer must be 0.
    for (int round = 0; round < 50; ++round) {
        const std::vector<int> used = {round % 3, (round + 1) % 3};
        EXPECT_EQ(AdRewardEntity::ChooseSpot(3, used), (round + 2) % 3);
    }
    EXPECT_EQ(AdRewardEntity::ChooseSpot(3, {0, 1, 2}), -1) << "every spot taken";
    EXPECT_EQ(AdRewardEntity::ChooseSpot(0, {}), -1);
}

TEST_F(AdRewardEntityTest, TheMoneyOfferIsTheWorldsRateOverAboutFiveMinutes) {
    std::set<double> offers;
    for (int draw = 0; draw < 400; ++draw) {
        const double offer = AdRewardEntity::MoneyOffer(6.0, 300.f);
        // The bounds are 6 gold a second over 295 and 304 seconds: 6 * 295 = 1770 and 6 * 304 =
        // 1824.
        ASSERT_GE(offer, 1770.0);
        ASSERT_LE(offer, 1824.0);
        ASSERT_EQ(std::fmod(offer, 6.0), 0.0);
        offers.insert(offer);
    }
    // The offsets from -5 to 4 are ten whole numbers, each giving its own offer. With 400 draws,
    // each has ample chance to turn up.
    EXPECT_EQ(offers.size(), 10u) << "300 s plus a whole -5..4";
    // At 2.5 a second an odd number of seconds gives a half, such as 2.5 * 295 = 737.5, which must
    // not reach the offer.
    const double uneven = AdRewardEntity::MoneyOffer(2.5, 300.f);
    EXPECT_EQ(uneven, std::floor(uneven)) << "whole gold";

    FinishStaffRecruitment();
    salon.Step();
    AdRewardEntity* money = Pickup(AdRewardType::Money);
    money->GM_ShowReward();
    // Read with no frame in between, so the rate is still the one the offer was made from.
    const double rate = Lauch::World->WorldInfo()->GetProduceSpeedSec();
    EXPECT_GE(money->rewardValue, std::floor(rate * 295));
    EXPECT_LE(money->rewardValue, std::floor(rate * 304));
    EXPECT_FALSE(money->Bind()->textTaskImageComponent->GetText().empty());
}

TEST_F(AdRewardEntityTest, WhileTheSpeedBuffRunsTheSpeedPickupNeverPopsUpButMoneyStillDoes) {
    Lauch::Buff->AddBuffTime(GameBuff::BuffType::Speed, 1000);
    FinishStaffRecruitment();
    AdRewardEntity* speed = Pickup(AdRewardType::Speed);
    AdRewardEntity* workSpeed = Pickup(AdRewardType::WorkSpeed);
    AdRewardEntity* money = Pickup(AdRewardType::Money);
    bool moneyShown = false, workSpeedShown = false;
    // A hundred seconds runs past the speed pickup's latest time of 90, so its absence is due to
    // the buff and not to its normal wait.
    for (int frame = 0; frame < 60 * 100; ++frame) {
        salon.Step();
        ASSERT_FALSE(Shown(speed)) << "frame " << frame;
        // Remembered over the whole run, because a pickup may come and go again before the loop
        // ends.
        moneyShown = moneyShown || Shown(money);
        workSpeedShown = workSpeedShown || Shown(workSpeed);
    }
    EXPECT_TRUE(moneyShown);
    EXPECT_TRUE(workSpeedShown) << "the work-speed pickup waits for its own buff only";
}

TEST_F(AdRewardEntityTest, StandingOnAPickupOpensItsOfferOnceAndTheTakenRewardSendsItAway) {
    FinishStaffRecruitment();
    salon.Step();
    AdRewardEntity* money = Pickup(AdRewardType::Money);
    money->GM_ShowReward();
    const engine::Vector3 spot = money->CachedTransform()->Position();
    ASSERT_TRUE(salon.DrivePlayerTo(spot, 30.0, 1.f)) << "the spot can be walked to";
    ASSERT_TRUE(salon.RunUntil([] { return Lauch::UI->GetUIForm<UIAdReward>() != nullptr; }, 1.0))
        << "the offer opens while the player stands on the pickup";
    UIAdReward* offer = Lauch::UI->GetUIForm<UIAdReward>();
    ASSERT_NE(offer->Data(), nullptr);
    EXPECT_EQ(offer->Data()->AdRewardType, AdRewardType::Money);
    EXPECT_DOUBLE_EQ(offer->Data()->RewardValue, money->rewardValue);
    EXPECT_TRUE(money->isOpen);
    // The data object is kept to compare by address: the same object half a second later means no
    // new offer took its place.
    AdRewardInfoData* first = offer->Data();
    salon.Step(30);
    EXPECT_EQ(offer->Data(), first) << "not opened again while the player stays";

    Lauch::Event->Fire(nullptr, GetAdRewardEventArg::Create(AdRewardType::Speed, 300));
    salon.Step();
    EXPECT_EQ(money->State, State::Show) << "another kind's reward leaves it";
    // The amount of 1 differs from the offer on purpose of the check: the reward's type alone
    // sends the pickup away.
    Lauch::Event->Fire(nullptr, GetAdRewardEventArg::Create(AdRewardType::Money, 1));
    salon.Step(30);
    // It goes back to Active, not Inactive, so it waits for its next turn without needing the
    // guide event again.
    EXPECT_EQ(money->State, State::Active);
    EXPECT_FALSE(Shown(money));
}

}  // namespace
