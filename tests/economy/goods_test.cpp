/*
 * Checks goods as amounts that are stored, shown and announced. A GoodInfo lives on a data node,
 * either under a world or at the root for the player, and writes its amount to the preference
 * store. Changes are queued as events and reach the recorder on the next Step. DataGood looks up
 * the player's goods by kind and key, and one of its kinds exists only if a static switch was on
 * at Init.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/data_good.h"
#include "economy/economy_fixture.h"
#include "economy/good_info.h"
#include "economy/show_goods_change_event_args.h"
#include "framework/core/data/i_data_manager.h"
#include "framework/core/utility/big_number.h"

namespace {

using economytest::EconomyTest;

class GoodsTest : public EconomyTest {
protected:
    GoodInfo* WorldGold(double defaultCount = 0) {
        return GoodInfo::Create("Gold_1", GoodType::Gold, defaultCount,
                                Nodes().GetOrAddNode("World1"));
    }
};

TEST_F(GoodsTest, ChangesAreAnnouncedOnTheNextEventStepWithWhatChanged) {
    struct Case {
        double start;
        bool set;
        double amount;
        double count;
        const char* changeType;
    };
    const Case cases[] = {
        {20, false, -30, -10, ""},    // never clamped
        {75, true, 500, 500, "Set"},  // a set carries the new total
        {10, false, 2.5, 12.5, "Pile"},
    };
    auto& seen = Record<ShowGoodsChangeEventArgs>();
    for (const Case& c : cases) {
        GoodInfo* gold = WorldGold();
        // Setting the start amount queues an event of its own. Step delivers it and clear drops
        // it, so that the change under test is the one counted below.
        gold->SetCount(c.start);
        Step();
        seen.clear();
        if (c.set) {
            gold->SetCount(c.amount);
        } else {
            gold->AddCount(c.amount, c.changeType);
        }
        EXPECT_DOUBLE_EQ(gold->Count(), c.count);
        // The amount has already changed, but the event waits in the queue until Step.
        EXPECT_TRUE(seen.empty());
        Step();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_DOUBLE_EQ(seen[0].AddCount(), c.amount);
        EXPECT_EQ(seen[0].Type(), GoodType::Gold);
        EXPECT_EQ(seen[0].GoodKey(), "Gold_1");
        EXPECT_EQ(seen[0].ChangeType(), c.changeType);
    }
}

TEST_F(GoodsTest, AWorldsGoldLivesUnderItsKeyAsNumberTextAndSurvivesARestart) {
    GoodInfo* gold = WorldGold();
    EXPECT_EQ(gold->SelfDataNode()->FullName(), "<Root>.World1.Good_Gold_1_Gold");
    gold->AddCount(1234.9);
    // The store key is the node's own name, without the <Root>.World1 part of the full name.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Good_Gold_1_Gold"), "1234.9");
    EXPECT_EQ(gold->ToDataString(), "Gold_1234.9");
    // Clearing the nodes while keeping the store plays the part of a restart.
    Nodes().Clear();
    // The default of 50 is ignored because a stored amount exists.
    GoodInfo* again = WorldGold(50);
    EXPECT_DOUBLE_EQ(again->Count(), 1234.9);
    // The text is made from the amount rounded down, 1234, while Count and CheckEnoughCount keep
    // working with 1234.9.
    EXPECT_EQ(again->CountText(), Loomkit::BigNumber(1234).ToString());
    EXPECT_TRUE(again->CheckEnoughCount(1234.9));
    EXPECT_FALSE(again->CheckEnoughCount(1235));
    // Below a thousand the shown amount has no unit, so only rounding down gives a whole number.
    again->SetCount(999.9);
    EXPECT_EQ(again->CountText(), "999");
}

TEST_F(GoodsTest, PlayerGoodsAreFoundAtTheRootOnlyWhenTheirKindIsCreated) {
    auto* modules = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>();
    for (const bool adTick : {false, true}) {
        // The switch has to be set before Init, which creates the player's goods.
        DataGood::HasOpenADTick(adTick);
        Nodes().Clear();
        auto* goods = modules->AddData<DataGood>();
        goods->Init();
        WorldGold(5);
        EXPECT_EQ(goods->GetGoodInfo(GoodType::Gold, "Gold_1"), nullptr)
            << "goods under a world are not the player's";
        EXPECT_EQ(goods->GetGoodInfo(GoodType::NoAdTick, "") != nullptr, adTick);
        // With the switch off the good does not exist, so the addition has no effect and the count
        // reads 0.
        goods->AddGoodCount(GoodType::NoAdTick, 3);
        EXPECT_EQ(goods->CheckEnoughCount(GoodType::NoAdTick, 3), adTick);
        EXPECT_DOUBLE_EQ(goods->GetCount(GoodType::NoAdTick), adTick ? 3 : 0);
        modules->RemoveData<DataGood>();
    }
    // The switch is static and would otherwise carry over into later tests.
    DataGood::HasOpenADTick(false);
    std::vector<std::string> errors;
    for (const std::string& line : log.Lines()) {
        // Searching backwards from position 0 can match at the start alone, so this keeps just the
        // lines that begin with "Error: ". The missing good must leave one such line over both
        // passes.
        if (line.rfind("Error: ", 0) == 0) errors.push_back(line);
    }
    EXPECT_EQ(errors, std::vector<std::string>{"Error: key:0 type:NoAdTick is not find"});
    engine::PlayerPrefs::DeleteKey("Good_0_NoAdTick");
}

}  // namespace
