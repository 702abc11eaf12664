/*
 * Checks the saved records for levels and unlocks and the ways to pay for them: at once, in
 * instalments, by watching ads or for free. The records hang below one world node and draw on the
 * same gold, while their costs and values come from functions passed to Create. A test sets the
 * gold, acts on a record, then compares the gold, the record and the store. Cases that reuse a
 * record name delete its saved value in between, so that one case cannot feed the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/economy_fixture.h"
#include "economy/good_info.h"
#include "economy/grow_up_progress_good.h"
#include "economy/grow_updata.h"
#include "economy/grow_updata_with_good.h"
#include "economy/grow_updata_with_good_take_ad.h"
#include "economy/unlock_data.h"
#include "economy/unlock_data_progress_good.h"
#include "economy/unlock_data_with_good.h"

namespace {

using economytest::EconomyTest;

class RecordsTest : public EconomyTest {
protected:
    // The node and the gold need the store and framework prepared by the base step, so that runs
    // first.
    void SetUp() override {
        EconomyTest::SetUp();
        world = Nodes().GetOrAddNode("World1");
        gold = GoodInfo::Create("Gold_1", GoodType::Gold, 0, world);
    }

    // The price depends on the level held before the purchase: leaving level 0 costs 100 and
    // leaving level 1 costs 110.
    static GoodStruct LevelCost(int level, GoodType kind) { return {kind, 100.0 + 10 * level}; }
    static GoodStruct UnlockCost(GoodType kind) { return {kind, 100}; }
    static float Value(int level, const std::string&) { return level * 1.5f; }

    Loomkit::DataNode* world = nullptr;
    GoodInfo* gold = nullptr;
};

TEST_F(RecordsTest, LevelsStopAtTheMaximum) {
    struct Case {
        int level;
        int maxLevel;
        int add;
        int expected;
    };
    // Steps past the limit are cut: 8 + 3 with a maximum of 10 gives 10. NoMaxLevel is itself an
    // upper bound, so adding 5 from one below it stops there.
    const Case cases[] = {
        {8, 10, 3, 10},
        {9, 10, 1, 10},
        {10, 10, 1, 10},
        {5, GrowUpdata::NoMaxLevel, 2, 7},
        {GrowUpdata::NoMaxLevel - 1, GrowUpdata::NoMaxLevel, 5, GrowUpdata::NoMaxLevel},
    };
    for (const Case& c : cases) {
        GrowUpdata* record = GrowUpdata::Create("Level", c.level, c.maxLevel, world, Value);
        record->UpLevel(c.add);
        EXPECT_EQ(record->Level(), c.expected) << c.level << "+" << c.add << " of " << c.maxLevel;
        EXPECT_EQ(record->IsMaxLevel(), c.expected >= c.maxLevel);
        engine::PlayerPrefs::DeleteAll();
    }
}

TEST_F(RecordsTest, ALevelIsSavedUnderTheNodesFullNameAndWorthWhatTheOwnerSays) {
    GrowUpdata* record = GrowUpdata::Create("HR_Level_WorkSpeed", 0, world, Value);
    record->UpLevel();
    // Unlike a good, a level is stored under the full path of its node, so equal names in two
    // worlds do not collide.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("<Root>.World1.HR_Level_WorkSpeed"), 1);
    // Without arguments the current level is used, 1 * 1.5; the second form asks about level 4 and
    // gives 6 without changing the record.
    EXPECT_FLOAT_EQ(record->GetGrowUpValue(), 1.5f);
    EXPECT_FLOAT_EQ(record->GetGrowUpValue(4, ""), 6.0f);
    // A record without a value function is allowed and is worth 0.
    EXPECT_FLOAT_EQ(GrowUpdata::Create("NoValue", 3, world, nullptr)->GetGrowUpValue(), 0.0f);
    record->Reset();
    EXPECT_EQ(record->Level(), 0);
}

TEST_F(RecordsTest, ALevelBoughtAtOncePaysOnlyWhenAffordableAndBelowTheMaximum) {
    struct Case {
        int level;
        int maxLevel;
        double gold;
        int expectedLevel;
        double expectedGold;
    };
    const Case cases[] = {
        {0, 3, 150, 1, 50},   // cost 100
        {1, 3, 109, 1, 109},  // cost 110: not enough
        {3, 3, 999, 3, 999},  // at the maximum
    };
    for (const Case& c : cases) {
        gold->SetCount(c.gold);
        auto* record = GrowUpdataWithGood::Create("HR_Level_HireInfo", c.level, c.maxLevel, world,
                                                  Value, LevelCost, gold);
        EXPECT_EQ(record->CheckCanLevelUp(), c.expectedLevel != c.level);
        // UpLevel makes its own checks, so calling it after a negative CheckCanLevelUp leaves both
        // level and gold as they were.
        record->UpLevel();
        EXPECT_EQ(record->Level(), c.expectedLevel);
        EXPECT_DOUBLE_EQ(gold->Count(), c.expectedGold);
        engine::PlayerPrefs::DeleteKey("<Root>.World1.HR_Level_HireInfo");
    }
}

TEST_F(RecordsTest, TwoAdsMakeAFreeLevel) {
    auto* record =
        GrowUpdataWithGoodTakeAd::Create("Staff", 0, 5, world, Value, LevelCost, gold, 2);
    // The last argument of Create asks for two ads per level. The first ad is merely counted and
    // saved. The second raises the level, sets the count back to 0 and takes no gold, though the
    // level would cost 100.
    EXPECT_FALSE(record->UpLevelByAd());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("<Root>.World1.Staff_adCount"), 1);
    EXPECT_TRUE(record->UpLevelByAd());
    EXPECT_EQ(record->Level(), 1);
    EXPECT_EQ(record->CurrentWatchAdCount().Value(), 0);
    EXPECT_DOUBLE_EQ(gold->Count(), 0);
}

TEST_F(RecordsTest, InstalmentsPayWhatRemainsAndTheTwoRecordsDifferOnOverLargePayments) {
    struct Case {
        const char* name;
        // Selects the class under test: UnlockDataProgressGood if true, GrowUpProgressGood if
        // false.
        bool unlockRecord;
        double gold;
        double payment;
        double expectedGold;
        // What the record holds as paid afterwards. A finished level goes back to 0 for the next
        // one, while a finished unlock stays at the full 100.
        double expectedGetGold;
        bool done;
        const char* error;
    };
    // Both records cost 100 and already hold 30 of it.
    const Case cases[] = {
        {"level, part payment", false, 200, 50, 150, 80, false, nullptr},
        {"level, more than remains", false, 200, 90, 130, 0, true, nullptr},
        {"level, more than the good", false, 60, 90, 60, 30, false,
         "Error: gold:90 but goodInfo:60 is not enough"},
        {"unlock, part payment", true, 200, 50, 150, 80, false, nullptr},
        {"unlock, more than remains", true, 200, 90, 130, 100, true, nullptr},
        {"unlock, more than the good", true, 60, 90, 0, 90, false, nullptr},
        {"unlock, clamped and enough", true, 75, 500, 5, 100, true, nullptr},
    };
    // With 30 of 100 paid, 70 remain, so a payment of 90 out of 200 takes 70 and leaves 130. If
    // just 60 is owned, the level record refuses the 90 and logs an error, while the unlock record
    // takes the 60 and stands at 90. A payment of 500 with 75 owned is cut to 75 and then to the
    // missing 70, which leaves 5.
    for (const Case& c : cases) {
        gold->SetCount(c.gold);
        const std::size_t logBefore = log.Lines().size();
        bool done = false;
        double getGold = 0;
        if (c.unlockRecord) {
            auto* record = UnlockDataProgressGood::Create("Unlock", false, world, UnlockCost, gold);
            // Sets the paid part directly, without taking anything from the gold.
            record->GetGold().Value(30);
            record->AddGetGold(c.payment);
            done = record->Unlocked();
            getGold = record->GetGold().Value();
        } else {
            auto* record = GrowUpProgressGood::Create(
                "WorldLevel", 0, GrowUpdata::NoMaxLevel, world, Value,
                [](int, GoodType kind) { return GoodStruct(kind, 100); }, gold);
            record->GetGold().Value(30);
            record->AddGetGold(c.payment);
            done = record->Level() == 1;
            getGold = record->GetGold().Value();
        }
        EXPECT_DOUBLE_EQ(gold->Count(), c.expectedGold) << c.name;
        EXPECT_DOUBLE_EQ(getGold, c.expectedGetGold) << c.name;
        EXPECT_EQ(done, c.done) << c.name;
        const bool logged = log.Lines().size() > logBefore;
        EXPECT_EQ(logged, c.error != nullptr) << c.name;
        if (c.error && logged) { EXPECT_EQ(log.Lines().back(), c.error) << c.name; }
        engine::PlayerPrefs::DeleteAll();
    }
}

TEST_F(RecordsTest, PaidProgressIsSavedBesideTheRecord) {
    gold->SetCount(40);
    auto* unlock = UnlockDataProgressGood::Create("CashierUnlock", false, world, UnlockCost, gold);
    unlock->AddGetGold(40);
    // The paid part has its own key, the record's key plus _GetGold, and is stored as number text.
    // The record's own key appears once it is unlocked.
    EXPECT_EQ(engine::PlayerPrefs::GetString("<Root>.World1.CashierUnlock_GetGold"), "40");
    EXPECT_EQ(engine::PlayerPrefs::HasKey("<Root>.World1.CashierUnlock"), false)
        << "still locked, never assigned";
}

TEST_F(RecordsTest, AnUnlockThatCameAnotherWayShowsTheCostAsPaid) {
    gold->SetCount(10);
    auto* record = UnlockDataProgressGood::Create("Unlock", false, world, UnlockCost, gold);
    // Unlock takes no payment here. It raises the paid part to the full cost, so that a progress
    // display reads as complete, and the 10 gold stay.
    record->Unlock();
    EXPECT_TRUE(record->Unlocked());
    EXPECT_DOUBLE_EQ(record->GetGold().Value(), 100);
    EXPECT_DOUBLE_EQ(gold->Count(), 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("<Root>.World1.Unlock"), 1);
    record->AddGetGold(10);
    EXPECT_DOUBLE_EQ(gold->Count(), 10) << "nothing more is taken once unlocked";
}

TEST_F(RecordsTest, AnUnlockBoughtAtOnceChargesWheneverAffordable) {
    struct Case {
        bool unlocked;
        double gold;
        bool canUnlock;
        double expectedGold;
        bool expectedUnlocked;
    };
    const Case cases[] = {
        {false, 150, true, 50, true},
        {false, 99, false, 99, false},
        {true, 150, false, 50, true},  // callers ask CheckCanUnlock first
    };
    for (const Case& c : cases) {
        gold->SetCount(c.gold);
        auto* record = UnlockDataWithGood::Create("Door", c.unlocked, world, UnlockCost, gold);
        EXPECT_EQ(record->CheckCanUnlock(), c.canUnlock);
        // Unlock looks at the gold and not at the state, so on an open record it takes the price
        // again: 150 becomes 50. With 99 it does nothing.
        record->Unlock();
        EXPECT_DOUBLE_EQ(gold->Count(), c.expectedGold);
        EXPECT_EQ(record->Unlocked(), c.expectedUnlocked);
        engine::PlayerPrefs::DeleteKey("<Root>.World1.Door");
    }
    gold->SetCount(0);
    auto* free = UnlockDataWithGood::Create("Gift", false, world, UnlockCost, gold);
    // This way skips the price altogether, so it works with no gold at all.
    free->UnlockPassGold();
    EXPECT_TRUE(free->Unlocked());
    // The saved text form is "True" with a capital letter.
    EXPECT_EQ(free->ToDataString(), "True");
}

}  // namespace
