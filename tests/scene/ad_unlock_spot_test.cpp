/*
 * Checks how the ring of an ad-bought cutting station asks for its ads. SetUp prepares a save,
 * runs the salon to battle and waits until an ad is ready; the tests then drive the player onto
 * the ring and off it, and watch for the ad overlay, a message, the unlock and the station's
 * level. One visit to the ring may ask for one ad, and the player has to step off and on again for
 * the next.
 */
#include <gtest/gtest.h>

#include "economy/grow_up_progress_good.h"
#include "engine/app/command_line.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/cut_hair_entity_child.h"
#include "sdk/ads/ui_house_ad.h"
#include "sdk/advertising/data_advertising.h"
#include "station_fixture.h"
#include "support/prepared_save.h"
#include "ui/ui_message.h"
#include "ui/ui_upgrade.h"
#include "world/cut_hair_info.h"

namespace {

using stationtest::World;

// Cutting station 6 of the first salon is bought by a rewarded ad ("ADFree" on its ring) and
// levelled by one. The guide stands at "UnlockCutHair2"; the desktop network shows its ad on
// screen with a one-second countdown, as in a window.
class AdUnlockSpotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The command line is global to the process, so it is saved here and put back in TearDown
        // for the tests that follow.
        m_SavedCommandLine = engine::CommandLine::Current();
        testsupport::SalonHarness::Options options;
        options.prepareSave = [] {
            engine::CommandLine::Current().ads = "instant=0,countdown=1,latency=0.2";
            testsupport::PreparedSave("--world 1 --row 27")();
        };
        salon = std::make_unique<testsupport::SalonHarness>(options);
        ASSERT_TRUE(salon->RunToBattle());
        station = World()->GetStationByID<CutHairEntityChild>(6);
        ASSERT_NE(station, nullptr);
        ASSERT_FALSE(station->Unlocked());
        ring = Ground(station->UnlockPoint());
        // Without a ready ad, a full ring could not bring up the overlay the tests wait for.
        ASSERT_TRUE(salon->RunUntil([] { return Lauch::Advertising->RewardADReady(); }, 5.0));
    }
    void TearDown() override {
        // The harness goes first, so the salon never runs on the restored command line.
        salon.reset();
        engine::CommandLine::Current() = m_SavedCommandLine;
    }

    static Kivrano::UIHouseAd* Overlay() { return Lauch::UI->GetUIForm<Kivrano::UIHouseAd>(); }
    static UIMessage* Message() { return Lauch::UI->GetUIForm<UIMessage>(); }
    // Drops the height, so the target lies on the floor where the player walks.
    static engine::Vector3 Ground(const engine::Transform* point) {
        const engine::Vector3 at = point->Position();
        return {at.x, 0.f, at.z};
    }
    bool StandOnRing() { return salon->DrivePlayerTo(ring, 20.0, 0.4f); }
    // The unlock's experience may bring a level: its reward panel is taken first, as a player would.
    void StepOffRing() {
        if (auto* upgrade = Lauch::UI->GetUIForm<UIUpgrade>()) upgrade->OnClick("btn_free", nullptr);
        ASSERT_TRUE(salon->DrivePlayerTo(ring + engine::Vector3{0, 0, -8}));
    }
    bool OverlayShows(double seconds) {
        return salon->RunUntil([] { return Overlay() != nullptr; }, seconds);
    }
    // Also watches for a message, because a ring that asks with no ad ready would show that
    // instead of the overlay.
    bool SomethingAsked(double seconds) {
        return salon->RunUntil([] { return Overlay() != nullptr || Message() != nullptr; },
                               seconds);
    }
    int StationLevel() const { return station->Data->LevelInfo()->Level(); }

    std::unique_ptr<testsupport::SalonHarness> salon;
    CutHairEntityChild* station = nullptr;
    engine::Vector3 ring;

private:
    engine::CommandLine m_SavedCommandLine;
};

TEST_F(AdUnlockSpotTest, AnAdClosedEarlyUnlocksNothingAndSteppingOffAndOnAsksAgain) {
    ASSERT_TRUE(StandOnRing());
    ASSERT_TRUE(OverlayShows(2.0)) << "a full ring asks for the ad";
    Overlay()->PressClose();
    // The condition is never true, so this simply plays 1.5 s. That outlasts the one-second
    // countdown, so a reward still paid after the early close would show up.
    salon->RunUntil([] { return false; }, 1.5);
    EXPECT_FALSE(station->Unlocked());
    EXPECT_FALSE(SomethingAsked(2.0)) << "standing on, the ring does not ask again";

    StepOffRing();
    // The next ad has to be ready before the new visit, or the test would fail on loading and not
    // on the ring's behaviour.
    ASSERT_TRUE(salon->RunUntil([] { return Lauch::Advertising->RewardADReady(); }, 5.0));
    ASSERT_TRUE(StandOnRing());
    ASSERT_TRUE(OverlayShows(2.0)) << "a new visit asks again";
    // Nobody presses close this time; three seconds leave room for the one-second countdown.
    EXPECT_TRUE(salon->RunUntil([this] { return station->Unlocked(); }, 3.0))
        << "and this time, watched to the end, it unlocks";
}

TEST_F(AdUnlockSpotTest, AfterTheUnlockAdTheLevelRingWaitsUntilThePlayerStepsOffAndOn) {
    ASSERT_TRUE(StandOnRing());
    ASSERT_TRUE(OverlayShows(2.0));
    ASSERT_TRUE(salon->RunUntil([this] { return station->Unlocked(); }, 3.0))
        << "watched to the end, the ad unlocks the station";
    // The overlay must be gone before the next check, which would otherwise find this same ad and
    // take it for a second request.
    Overlay()->PressClose();
    EXPECT_FALSE(SomethingAsked(4.0))
        << "the level ring under the player asks for no second ad (nor says none is ready)";
    // Unlocking alone leaves the level at 0; the second ad below raises it to 1.
    EXPECT_EQ(StationLevel(), 0);

    StepOffRing();
    ASSERT_TRUE(salon->RunUntil([] { return Lauch::Advertising->RewardADReady(); }, 5.0));
    ASSERT_TRUE(StandOnRing());
    ASSERT_TRUE(OverlayShows(2.0)) << "stepping on again asks for the level's ad";
    EXPECT_TRUE(salon->RunUntil([this] { return StationLevel() == 1; }, 3.0));
}

}  // namespace
