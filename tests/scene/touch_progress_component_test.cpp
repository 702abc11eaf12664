/*
 * Checks the floor spots where a player pays by standing on a ring, for unlocking something and
 * for raising a level. Spot builds the objects such a ring needs, the fixture makes a record that
 * draws on the world's purse, and a child view ties the record to the spot. StepOn and StepOff
 * call the trigger handlers directly, and Frames then updates both the salon and the view, so
 * payment, ring and label can be compared frame by frame. The record has to exist before its view
 * is shown, and the view is released before the salon goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "economy/good_info.h"
#include "economy/grow_up_progress_good.h"
#include "economy/show_fly_good_effect_event_arg.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/entity/entity_child_view.h"
#include "framework/runtime/saved/bindable_double_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/i_pick_up_interface.h"
#include "scene/level_progress_data.h"
#include "scene/level_progress_ui_child.h"
#include "scene/service_binds.h"
#include "scene/touch_progress_component.h"
#include "scene/unlock_progress_data.h"
#include "scene/unlock_progress_ui_child.h"
#include "support/salon_harness.h"
#include "world/data_world.h"
#include "world/level_info.h"
#include "world/world_info.h"

namespace {

using engine::Vector3;

// Stands in for the player: something money flies from.
class FakePicker final : public engine::Behaviour, public IPickUpInterface {
public:
    // In the spot's own space this is just the offset of 6 upwards; otherwise the same offset is
    // added to the world position.
    Vector3 GetPickToPos(Space space) const override {
        return space == Space::Self ? Vector3{0, 6, 0}
                                    : GetTransform()->Position() + Vector3{0, 6, 0};
    }
    engine::Transform* GetPickTransform() const override { return GetTransform(); }
};

// A floor spot far off the salon floor, as the world templates build it, with a label.
struct Spot {
    engine::GameObject* root = nullptr;
    ProgressUIBind* bind = nullptr;
    TouchProgressComponent* touch = nullptr;
    engine::Text* label = nullptr;

    Spot() {
        root = engine::GameObject::Create("Spot");
        root->GetTransform()->Position({300, 0, 300});
        engine::GameObject* fill = engine::GameObject::Create("Fill", root->GetTransform());
        engine::GameObject* icon = engine::GameObject::Create("Icon", root->GetTransform());
        engine::GameObject::Create("Coin", icon->GetTransform());
        engine::GameObject::Create("Video", icon->GetTransform())->SetActive(false);
        label =
            engine::GameObject::Create("Label", icon->GetTransform())->AddComponent<engine::Text>();
        bind = root->AddComponent<ProgressUIBind>();
        bind->UI = root;
        bind->content = icon;
        // The ring's fill is this transform, and its scale is what shows the progress.
        bind->progress = fill->GetTransform();
        touch = root->AddComponent<TouchProgressComponent>();
        root->AddComponent<engine::BoxCollider>();
    }
    // Runs from 0 for an empty ring towards 1 for a full one, so it can be compared directly with
    // currentProgress.
    float Ring() const { return bind->progress->LocalScale().x; }
};

class TouchProgressComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(salon.RunToBattle());
        engine::GameObject* player = engine::GameObject::Create("FakePlayer");
        player->GetTransform()->Position({300, 0, 300});
        picker = player->AddComponent<FakePicker>();
        pickerCollider = player->AddComponent<engine::BoxCollider>();
    }
    void TearDown() override {
        // The views were made by the test and so are given back by it, while the salon, a member
        // destroyed after TearDown, is still running.
        if (unlockPoint != nullptr) Loomkit::ReferencePool::Release(unlockPoint);
        if (levelPoint != nullptr) Loomkit::ReferencePool::Release(levelPoint);
        // The records hang under the world's data node, which releases them with the world.
    }

    static WorldInfo& World() { return *Lauch::World->WorldInfo(); }
    static GoodInfo& Purse() { return *World().GoldData(); }
    // AddCount takes a change and not a total, so the difference is added: going from 900 to 50
    // adds -850.
    static void SetPurse(double count) { Purse().AddCount(count - Purse().Count()); }

    // The price is the same for whatever kind is asked. The name identifies the saved record:
    // asking for the same name after a restart finds the earlier payment again.
    UnlockDataProgressGood* MakeUnlock(double price, const std::string& name = "RingTest") {
        unlock = UnlockDataProgressGood::Create(
            name, false, World().SelfDataNode(),
            [price](GoodType kind) { return GoodStruct(kind, price); }, &Purse());
        return unlock;
    }
    UnlockProgressUIChild* ShowUnlockPoint(bool ad = false) {
        // The callbacks only count their calls, and canShow is read anew at each question, so a
        // test can hide or show the point at any time by changing the field.
        unlockPoint = LoomkitRuntime::EntityChildView::Create<UnlockProgressUIChild>(
            spot.root->GetTransform(),
            UnlockProgressData::Create(
                unlock, [this] { ++unlockedCalls; }, [this] { ++lockedCalls; },
                [this] { return canShow; }, ad));
        return unlockPoint;
    }
    // Calls the handler itself, so the tests do not depend on the physics noticing an overlap.
    void StepOn() { spot.touch->OnTriggerEnter(*pickerCollider); }
    void StepOff() { spot.touch->OnTriggerExit(*pickerCollider); }
    // Runs frames with the child view updated as the world would.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            salon.Step();
            // The view was created by the test and not by the world, so it is updated by hand
            // after each step, with the same 1/60 s.
            if (unlockPoint != nullptr) unlockPoint->OnUpdate(1.f / 60.f, 1.f / 60.f);
            if (levelPoint != nullptr) levelPoint->OnUpdate(1.f / 60.f, 1.f / 60.f);
        }
    }

    testsupport::SalonHarness salon;
    Spot spot;
    FakePicker* picker = nullptr;
    engine::BoxCollider* pickerCollider = nullptr;
    UnlockDataProgressGood* unlock = nullptr;
    GrowUpProgressGood* level = nullptr;
    UnlockProgressUIChild* unlockPoint = nullptr;
    LevelProgressUIChild* levelPoint = nullptr;
    bool canShow = true;
    int unlockedCalls = 0, lockedCalls = 0, levelUps = 0;
};

TEST_F(TouchProgressComponentTest, AFullPurseFillsTheRingInASecondPayingCeilOfProgressTimesPrice) {
    SetPurse(1000);
    MakeUnlock(100);
    ShowUnlockPoint();
    EXPECT_EQ(lockedCalls, 1);
    EXPECT_EQ(spot.label->GetText(), "100");
    StepOn();
    int frames = 0;
    // The limit of 120 frames ends the loop if the ring never fills; the frame count below then
    // fails.
    while (!unlock->Unlocked() && frames < 120) {
        Frames(1);
        ++frames;
        // Read on every frame, so that the sum with the purse is checked during the payment and
        // not only at its end.
        const double paid = unlock->GetGold().Value();
        // Money moves from the purse into the record, none made or lost.
        EXPECT_DOUBLE_EQ(paid + Purse().Count(), 1000.0);
        if (!unlock->Unlocked()) {
            // The amount is rounded up: a progress of 0.017 at a price of 100 is 1.7, and 2 is
            // paid. Progress is a float, so 0.5 may come out as 50.000001; taking off 1e-4 keeps
            // that from being rounded up to 51.
            EXPECT_EQ(paid, std::ceil(spot.touch->currentProgress * 100.0 - 1e-4));
        }
    }
    // Sixty frames are one second, whatever the price.
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_DOUBLE_EQ(unlock->GetGold().Value(), 100.0);
    EXPECT_DOUBLE_EQ(Purse().Count(), 900.0);
    EXPECT_EQ(unlockedCalls, 1);
    EXPECT_FALSE(spot.root->ActiveSelf());
}

TEST_F(TouchProgressComponentTest, AShortPurseStopsTheRingWhereTheMoneyRunsOutAndMoreMoneyGoesOn) {
    SetPurse(30);
    MakeUnlock(100);
    ShowUnlockPoint();
    StepOn();
    // Longer than a full ring needs, so it is the money and not the time that stops it at 30 of
    // 100.
    Frames(90);
    EXPECT_NEAR(spot.touch->currentProgress, 0.3f, 1e-5f);
    EXPECT_NEAR(spot.Ring(), 0.3f, 1e-5f);
    EXPECT_DOUBLE_EQ(unlock->GetGold().Value(), 30.0);
    EXPECT_DOUBLE_EQ(Purse().Count(), 0.0);
    EXPECT_EQ(spot.label->GetText(), "70");

    // The player has not stepped off, so the new money is used at once: 30 and 50 make 80 paid and
    // leave 20 on the label.
    SetPurse(50);
    Frames(60);
    EXPECT_NEAR(spot.touch->currentProgress, 0.8f, 1e-5f);
    EXPECT_DOUBLE_EQ(unlock->GetGold().Value(), 80.0);
    EXPECT_EQ(spot.label->GetText(), "20");
    EXPECT_FALSE(unlock->Unlocked());
}

TEST_F(TouchProgressComponentTest, APartialPaymentSurvivesARestartAndUnlocksExactlyAtThePrice) {
    SetPurse(30);
    MakeUnlock(100, "RingRestart");
    ShowUnlockPoint();
    StepOn();
    Frames(60);
    ASSERT_DOUBLE_EQ(unlock->GetGold().Value(), 30.0);
    // The view refers to objects that do not survive the restart, so it goes first. Its pointer is
    // cleared so that TearDown does not release it a second time.
    Loomkit::ReferencePool::Release(unlockPoint);
    unlockPoint = nullptr;
    unlock = nullptr;

    salon.Restart();
    ASSERT_TRUE(salon.RunToBattle());
    // The old spot's pointers belong to the game before the restart, so the spot, the player and
    // its collider are all built again.
    spot = Spot();
    engine::GameObject* player = engine::GameObject::Create("FakePlayer");
    player->GetTransform()->Position({300, 0, 300});
    picker = player->AddComponent<FakePicker>();
    pickerCollider = player->AddComponent<engine::BoxCollider>();
    SetPurse(500);
    MakeUnlock(100, "RingRestart");
    EXPECT_DOUBLE_EQ(unlock->GetGold().Value(), 30.0);
    ShowUnlockPoint();
    // The ring already stands at the saved share before anyone steps on it.
    EXPECT_NEAR(spot.touch->currentProgress, 0.3f, 1e-5f);
    EXPECT_NEAR(spot.Ring(), 0.3f, 1e-5f);
    StepOn();
    Frames(60);
    EXPECT_TRUE(unlock->Unlocked());
    EXPECT_DOUBLE_EQ(unlock->GetGold().Value(), 100.0);
    // Only the remaining 70 is taken from the 500.
    EXPECT_DOUBLE_EQ(Purse().Count(), 430.0);
}

TEST_F(TouchProgressComponentTest, UnlockingGrantsBuildExperienceOnceFlyingToTheMainScreen) {
    SetPurse(100);
    MakeUnlock(20);
    ShowUnlockPoint();
    // Read before the purchase, since only the gain of this unlock is compared.
    const int exp = World().LevelInfo()->Exp().Value();
    std::vector<GoodType> flights;
    auto* events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    const auto handler =
        Loomkit::GameEventHandler::Bind(this, [&flights](void*, Loomkit::GameEventArgs& e) {
            flights.push_back(static_cast<ShowFlyGoodEffectEventArg&>(e).GetGoodType());
        });
    events->Subscribe(ShowFlyGoodEffectEventArg::EventId(), handler);
    StepOn();
    Frames(90);
    // The handler writes to a local list, so it is removed before the test ends, and before the
    // assert that could end it early. The same handler object has to be given as for subscribing.
    events->Unsubscribe(ShowFlyGoodEffectEventArg::EventId(), handler);
    ASSERT_TRUE(unlock->Unlocked());
    EXPECT_EQ(World().LevelInfo()->Exp().Value(), exp + 10);
    // Only flights of experience are counted; other kinds may fly during the payment.
    EXPECT_EQ(std::count(flights.begin(), flights.end(), GoodType::Exp), 1);
}

TEST_F(TouchProgressComponentTest,
       TheRingShowsOnlyWhileItsPointMayShowAndAnEmptyPurseMovesNothing) {
    SetPurse(0);
    MakeUnlock(100);
    canShow = false;
    ShowUnlockPoint();
    EXPECT_FALSE(spot.root->ActiveSelf());
    canShow = true;
    // The condition is asked again when the view is updated, so one frame is needed before the
    // spot shows.
    Frames(1);
    EXPECT_TRUE(spot.root->ActiveSelf());
    StepOn();
    Frames(30);
    EXPECT_FLOAT_EQ(spot.touch->currentProgress, 0.f);
    EXPECT_DOUBLE_EQ(unlock->GetGold().Value(), 0.0);
}

TEST_F(TouchProgressComponentTest, AnAdPointAsksOnceAFullRingAndResetsWhenSteppedOff) {
    SetPurse(1000);
    MakeUnlock(100);
    ShowUnlockPoint(true);
    EXPECT_EQ(spot.label->GetText(), "Free");
    StepOn();
    // Half a second fills about half the ring, short of asking for an ad.
    Frames(30);
    EXPECT_GT(spot.Ring(), 0.4f);
    // An ad point loses its progress when left, unlike a paid point, which keeps what was paid.
    StepOff();
    EXPECT_FLOAT_EQ(spot.Ring(), 0.f);
    EXPECT_FLOAT_EQ(spot.touch->currentProgress, 0.f);

    StepOn();
    // The ring is full after about 60 frames; the rest would show a second request or a payment
    // from the purse.
    Frames(70);
    // The ad is asked for once; with no ad ready the point stays locked and nothing was paid.
    EXPECT_TRUE(unlockPoint->isWatchAd);
    EXPECT_FALSE(unlockPoint->CanAddValue());
    EXPECT_FALSE(unlock->Unlocked());
    EXPECT_DOUBLE_EQ(Purse().Count(), 1000.0);

    // Called directly in place of a finished ad. The record then counts as fully paid with 100,
    // although the purse still holds its 1000.
    unlockPoint->ShowAdFinish();
    EXPECT_TRUE(unlock->Unlocked());
    EXPECT_DOUBLE_EQ(unlock->GetGold().Value(), 100.0);
    EXPECT_DOUBLE_EQ(Purse().Count(), 1000.0);
}

TEST_F(TouchProgressComponentTest, AnAdPointAsksAgainOnANewVisitOfThePlayerOnly) {
    // An ad point fills without money, so the empty purse does not hold the ring back.
    SetPurse(0);
    MakeUnlock(100);
    ShowUnlockPoint(true);
    StepOn();
    Frames(70);
    ASSERT_TRUE(unlockPoint->isWatchAd);
    ASSERT_FALSE(unlock->Unlocked()) << "no ad is loaded yet";
    // A customer crossing the spot is no new visit of the player, who still stands there.
    engine::GameObject* customer = engine::GameObject::Create("Customer");
    // This collider carries no picker, so its exit must not end the visit or allow a new request.
    spot.touch->OnTriggerExit(*customer->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(unlockPoint->isWatchAd);
    EXPECT_FALSE(unlockPoint->CanAddValue());
    // A hidden spot ends the visit (nobody stands on it), and so does stepping off.
    canShow = false;
    // The update of this frame notices that the point may not show any longer and ends the visit.
    Frames(1);
    EXPECT_FALSE(unlockPoint->isWatchAd);
    canShow = true;
    Frames(1);
    StepOn();
    Frames(70);
    // An ad may have become ready by now, in which case the point is unlocked instead of waiting;
    // both outcomes are accepted here and below.
    ASSERT_TRUE(unlockPoint->isWatchAd || unlock->Unlocked());
    StepOff();
    EXPECT_FALSE(unlockPoint->isWatchAd);
    EXPECT_TRUE(unlockPoint->CanAddValue() || unlock->Unlocked());
}

TEST_F(TouchProgressComponentTest, ALevelPointPaysNothingAfterALevelUpUntilSteppedOffAndOn) {
    SetPurse(1000);
    // Each level costs 50, so the purse shows how many have been paid: 950 after one and 900 after
    // two.
    level = GrowUpProgressGood::Create(
        "RingLevel", 0, 5, World().SelfDataNode(), nullptr,
        [](int, GoodType kind) { return GoodStruct(kind, 50); }, &Purse());
    levelPoint = LoomkitRuntime::EntityChildView::Create<LevelProgressUIChild>(
        spot.root->GetTransform(), LevelProgressData::Create(
                                       level, [this] { ++levelUps; }, [] { return true; }, false));
    StepOn();
    Frames(70);
    ASSERT_EQ(level->Level(), 1);
    EXPECT_EQ(levelUps, 1);
    EXPECT_FLOAT_EQ(spot.Ring(), 0.f);
    // Long enough to pay for another level, but the player has stood there since the last one, so
    // nothing may be taken.
    Frames(90);
    EXPECT_EQ(level->Level(), 1);
    EXPECT_DOUBLE_EQ(level->GetGold().Value(), 0.0);
    EXPECT_DOUBLE_EQ(Purse().Count(), 950.0);

    // Leaving and coming back is what allows the next payment.
    StepOff();
    StepOn();
    Frames(70);
    EXPECT_EQ(level->Level(), 2);
    EXPECT_DOUBLE_EQ(Purse().Count(), 900.0);
}

TEST_F(TouchProgressComponentTest, TheSpotTakesOnlyOnePickerAndGrowsWhileStoodOn) {
    // Without money the ring cannot fill, so the spot stays in place and only its growth is seen.
    SetPurse(0);
    MakeUnlock(100);
    ShowUnlockPoint();
    // The growth is switched on for this test and has to be set before the player steps on.
    spot.touch->isShowScale = true;
    StepOn();
    EXPECT_EQ(spot.touch->PickUpTarget(), picker);
    Frames(30);
    EXPECT_GT(spot.root->GetTransform()->LocalScale().x, 1.05f);
    // Someone without a pick-up point leaving does not take the picker away.
    engine::GameObject* other = engine::GameObject::Create("Customer");
    // The exit is compared with the one who is being served: a collider without a pick-up point
    // changes nothing.
    spot.touch->OnTriggerExit(*other->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(spot.touch->PickUpTarget(), picker);
    StepOff();
    EXPECT_EQ(spot.touch->PickUpTarget(), nullptr);
    Frames(30);
    // After half a second the spot has to be back at its full original size, not just close to it,
    // so repeated visits do not add up.
    EXPECT_NEAR(spot.root->GetTransform()->LocalScale().x, 1.f, 1e-5f);
}

}  // namespace
