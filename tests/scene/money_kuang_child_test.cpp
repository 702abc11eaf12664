/*
 * Follows money from a pile into the player's gold: how items are laid out, topped up, picked up
 * and credited. Most tests fill the washing station's pile and call RefreshProgress with a full
 * ring, which makes one pick-up; one drives the real player over the pile instead. Items leave the
 * pile at once, but up to ten of them fly and pay only when they land. That is why tests settle or
 * step the salon before they compare the gold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/good_info.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "scene/i_pick_up_interface.h"
#include "scene/money_kuang_child.h"
#include "scene/touch_progress_component.h"
#include "station_fixture.h"

namespace {

using stationtest::Open;
using stationtest::Record;
using stationtest::StationTest;
using stationtest::World;

// Someone the items fly to, standing at the origin.
struct Picker final : IPickUpInterface {
    engine::Transform* at = nullptr;
    engine::Vector3 GetPickToPos(Space) const override { return {0.f, 6.f, 0.f}; }
    engine::Transform* GetPickTransform() const override { return at; }
};

class MoneyKuangChildTest : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        picker.at = engine::GameObject::Create("Picker")->GetTransform();
        wash = Open<WashHairEntityChild>(1);
        pile = wash->moneyChild;
        ASSERT_NE(pile, nullptr);
    }
    static double Gold() { return Record()->GoldData()->Count(); }
    std::vector<double> Items() const {
        std::vector<double> values;
        for (int i = 0; i < pile->Count(); ++i) values.push_back(pile->ItemMoney(i));
        return values;
    }

    Picker picker;
    WashHairEntityChild* wash = nullptr;
    MoneyKuangChild* pile = nullptr;
};

TEST_F(MoneyKuangChildTest, ItemsFillALayerRowByRowFromTheCornerThenStackTheNextLayer) {
    // The washing station's pile: 3 rows of 2, items 1.8 wide, 1.1 long, 0.32 high.
    ASSERT_EQ(pile->Bind()->lieCount, 2);
    ASSERT_EQ(pile->Bind()->lineCount, 3);
    struct Case {
        int index;
        engine::Vector3 slot;
    };
    // Index i lies in layer i / 6, row (i % 6) / 2 and column i % 2. Columns are at x -0.9 and
    // 0.9, rows at z 1.1, 0 and -1.1, and y is half an item plus whole layers. Index 5 is row 2,
    // column 1: (0.9, 0.16, -1.1). Index 6 starts layer 1 at y 0.16 + 0.32 = 0.48.
    for (const Case& c : std::vector<Case>{{0, {-0.9f, 0.16f, 1.1f}},
                                           {1, {0.9f, 0.16f, 1.1f}},
                                           {2, {-0.9f, 0.16f, 0.f}},
                                           {5, {0.9f, 0.16f, -1.1f}},
                                           {6, {-0.9f, 0.48f, 1.1f}}}) {
        SCOPED_TRACE(c.index);
        const engine::Vector3 slot = pile->LocalSlot(c.index);
        EXPECT_NEAR(slot.x, c.slot.x, 1e-4f);
        EXPECT_NEAR(slot.y, c.slot.y, 1e-4f);
        EXPECT_NEAR(slot.z, c.slot.z, 1e-4f);
    }
    // 70 makes seven items of 10, one more than a layer holds, so the last lies in the second
    // layer.
    pile->ShowMoneyInfo(70);
    salon.Step();
    const engine::Vector3 seventh = pile->LocalSlot(6);
    // The newest item is the root's last child.
    engine::Transform* item = pile->Root()->GetChild(pile->Root()->ChildCount() - 1);
    EXPECT_NEAR(item->LocalPosition().y, seventh.y, 1e-4f);
}

TEST_F(MoneyKuangChildTest, AddingMoneyTopsUpTheLastItemFirstAndTheNewItemsFlyToTheirSlots) {
    pile->ShowMoneyInfo(4);
    // Of the 25, 6 fill the item of 4 up to 10; the other 19 become one item of 10 and one of 9.
    pile->AddMoney(25, {0.f, 6.f, 0.f});
    EXPECT_EQ(Items(), (std::vector<double>{10, 10, 9}));
    EXPECT_EQ(pile->allcount, 3);
    EXPECT_DOUBLE_EQ(pile->Money(), 29);
    // New items start from the given position, so their places are compared only after the flight.
    Settle();
    engine::Transform* last = pile->Root()->GetChild(pile->Root()->ChildCount() - 1);
    const engine::Vector3 slot = pile->LocalSlot(2);
    EXPECT_NEAR(last->LocalPosition().x, slot.x, 1e-4f);
    EXPECT_NEAR(last->LocalPosition().z, slot.z, 1e-4f);
}

TEST_F(MoneyKuangChildTest, APickUpTakesAFifthOfTheLaidOutPileTenFlyingTheRestCreditedAtOnce) {
    struct Case {
        int items;
        std::vector<int> takenPerPickUp;
    };
    // The share is a fifth of the pile as it was laid out, not of what is left: 100 items go in
    // five equal lots of 20. Three items would give less than one, so at least one is taken each
    // time.
    for (const Case& c : std::vector<Case>{{3, {1, 1, 1}}, {100, {20, 20, 20, 20, 20}}}) {
        SCOPED_TRACE(c.items);
        pile->ShowMoneyInfo(10.0 * c.items);
        const double start = Gold();
        for (int taken : c.takenPerPickUp) {
            const int before = pile->Count();
            const double gold = Gold();
            pile->RefreshProgress(0.99f, &picker);
            EXPECT_EQ(pile->Count(), before) << "only a full ring picks up";
            // For a lot of 20, ten items fly and the other ten are credited inside this call, so
            // gold is up by 100 before the salon steps.
            pile->RefreshProgress(1.f, &picker);
            EXPECT_EQ(before - pile->Count(), taken);
            // Beyond the tenth, items are credited at once; the first ten fly.
            EXPECT_DOUBLE_EQ(Gold() - gold, 10.0 * std::max(0, taken - 10));
        }
        EXPECT_EQ(pile->Count(), 0);
        // The flying items pay on landing, so the full sum is there only now.
        Settle();
        EXPECT_DOUBLE_EQ(Gold() - start, 10.0 * c.items);
    }
}

TEST_F(MoneyKuangChildTest, TheFlyingItemsLandOneStepApartOverOneRefillPeriod) {
    pile->ShowMoneyInfo(1000);
    const float refill = 1.f / pile->PickSpeed();
    const double start = Gold();
    // Takes 20 of the 100 items. The ten paid at once are counted before the loop starts, so
    // landedAt holds only landings.
    pile->RefreshProgress(1.f, &picker);
    std::vector<double> landedAt;
    for (int frame = 1; frame <= 120; ++frame) {
        const double before = Gold();
        salon.Step();
        // Records a frame once even if two items land in it, so there can be fewer than ten
        // entries.
        if (Gold() > before) landedAt.push_back(frame / 60.0);
    }
    EXPECT_DOUBLE_EQ(Gold() - start, 200.0);
    ASSERT_GE(landedAt.size(), 2u);
    EXPECT_NEAR(landedAt.front(), MoneyKuangChild::JumpSeconds, 2.0 / 60);
    // Ten landings spread over one refill period are a tenth of it apart, which puts the last one
    // nine steps after the first. The tolerance is two frames of 1/60.
    EXPECT_NEAR(landedAt.back(), MoneyKuangChild::JumpSeconds + refill * 9 / 10, 2.0 / 60);
}

TEST_F(MoneyKuangChildTest, ThePlayerStandingOnThePileCollectsItAllAndWalkingOffLosesNothing) {
    // The starting pile lies on the way; it is taken first so that only this pile pays.
    MoneyKuangChild* starting = World()->InitMoneyChild;
    while (starting != nullptr && starting->Count() > 0) starting->RefreshProgress(1.f, &picker);
    // Items still in the air would pay later, so they have to land before start is read.
    Settle();
    pile->ShowMoneyInfo(200);
    auto* spot = pile->Root()->GetGameObject()->GetComponent<TouchProgressComponent>();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->SendTarget(), pile);
    EXPECT_FLOAT_EQ(spot->currentProgress, 1.f);
    const double start = Gold();
    const engine::Vector3 at = pile->Root()->Position();
    ASSERT_TRUE(salon.DrivePlayerTo({at.x, 0.f, at.z}, 20.0, 0.5f));
    // Off again in the middle of the pick-ups.
    ASSERT_TRUE(salon.RunUntil([&] { return pile->Count() < 20; }, 5.0));
    ASSERT_TRUE(salon.DrivePlayerTo({at.x + 12.f, 0.f, at.z}, 20.0, 0.5f));
    const int left = pile->Count();
    EXPECT_GT(left, 0);
    // Items already flying when the player walked off still land and pay.
    Settle();
    // Only what left the pile is paid: with 16 of the 20 items left, for example, gold is up by
    // 200 - 160 = 40.
    EXPECT_DOUBLE_EQ(Gold() - start, 200.0 - 10.0 * left);
    EXPECT_DOUBLE_EQ(pile->Money(), 10.0 * left);
}

TEST_F(MoneyKuangChildTest, MoneyLeftInAPileIsLostWithItsWorld) {
    pile->ShowMoneyInfo(50);
    GoodInfo* gold = Record()->GoldData();
    const double start = gold->Count();
    // Hiding the world removes the pile without a pick-up, so its 50 are not paid out even after
    // 30 steps.
    Lauch::Entity->HideEntity(World());
    salon.Step(30);
    EXPECT_DOUBLE_EQ(gold->Count(), start);
}

TEST_F(MoneyKuangChildTest, TheStartingPileMarksTheStartingMoneyTakenOnlyOnceItIsEmpty) {
    MoneyKuangChild* start = World()->InitMoneyChild;
    ASSERT_NE(start, nullptr);
    // Each pick-up takes 401 / 5 = 80, rounded down: 401, 321, 241, 161, 81, 1.
    start->ShowMoneyInfo(start->OneMoneyValue());  // 401 items: the fifth pick-up leaves one
    while (start->Count() > 1) start->RefreshProgress(1.f, &picker);
    salon.Step(2);
    EXPECT_FALSE(Record()->IsGetInitialCapital().Value());
    // Takes the one item left over from the rounding, which empties the pile and sets the mark.
    start->RefreshProgress(1.f, &picker);
    salon.Step();
    EXPECT_TRUE(Record()->IsGetInitialCapital().Value());
}

}  // namespace
