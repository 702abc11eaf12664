/*
 * Runs the world data against the shipped tables and a preference store, checking first-start
 * defaults, storage keys, restarts, experience, world changes and speeds. Start builds a DataWorld
 * that loads from the store, and Info reads its current world. A restart is played by clearing the
 * node tree and calling Start again, so only stored values can survive; tests that need an empty
 * store also delete the preferences. Two further tests check the static name and icon helpers
 * without the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/buff_type.h"
#include "economy/config/game_event_config_info.h"
#include "economy/data_buff.h"
#include "economy/good_info.h"
#include "economy/grow_up_progress_good.h"
#include "economy/grow_updata_with_good.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/core/type_registry.h"
#include "framework/core/data/data_node.h"
#include "framework/core/data/i_data_manager.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "world/add_build_exp_event_arg.h"
#include "world/area_info.h"
#include "world/cashier_desk_info.h"
#include "world/const_class_value.h"
#include "world/cut_hair_info.h"
#include "world/data_world.h"
#include "world/door_info.h"
#include "world/game_event_info.h"
#include "world/hr_room_info.h"
#include "world/level_info.h"
#include "world/mask_info.h"
#include "world/vip_room_info.h"
#include "world/wash_hair_info.h"
#include "world/world_info.h"
#include "world/world_types.h"
#include "world_fixture.h"

namespace {

using engine::PlayerPrefs;

// Start must run before Info or AllStations, since both go through the world pointer, which is
// empty until then.
class DataWorldTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadShippedTables();
    }
    // The reporter is static and may hold a lambda that refers to a test's local vector. Clearing
    // it here keeps a later test from calling into a variable that no longer exists.
    void TearDown() override {
        DataWorld::SetFinishedWorldReporter(nullptr);
        WorldTest::TearDown();
    }

    // A start of the game on what the store holds now.
    void Start() {
        world = std::make_unique<DataWorld>();
        world->Init();
        world->Load();
    }
    // Looks the world up on each call. Moving to another world changes what it returns, so a
    // reference kept from before the move should not be reused.
    WorldInfo& Info() const { return *world->WorldInfo(); }

    // Every purchasable record of the world with its level, or -1 for records without one.
    std::vector<std::pair<BaseModule*, int>> AllStations() const {
        // Levels are copied when the list is built and do not follow later changes. With the
        // shipped tables the list has 4 + 3 + 7 + 3 + 4 = 21 entries.
        std::vector<std::pair<BaseModule*, int>> all = {
            {Info().RoomInfo(), -1},
            {Info().HRRoomInfo(), -1},
            {Info().CashierDeskInfo(), Info().CashierDeskInfo()->Level()},
            {Info().VipRoomInfo(), Info().VipRoomInfo()->Level()}};
        for (auto* s : Info().WashHairInfoList()) all.emplace_back(s, s->Level());
        for (auto* s : Info().CutHairInfoList()) all.emplace_back(s, s->Level());
        for (auto* s : Info().MaskInfoList()) all.emplace_back(s, s->Level());
        for (auto* s : Info().AreaInfoList()) all.emplace_back(s, -1);
        return all;
    }

    std::unique_ptr<DataWorld> world;
};

// Nothing is written to the store before Start, so each value checked here is a default or comes
// from the tables.
TEST_F(DataWorldTest, FirstStartIsWorldOneWithEverythingLockedAndNoMoney) {
    Start();
    EXPECT_EQ(world->MaxWorldID().Value(), 1);
    EXPECT_EQ(world->CurrentWorldID().Value(), 1);
    EXPECT_EQ(Nodes().GetNode("World1")->GetData(), world->WorldInfo());
    EXPECT_EQ(Info().WorldID(), 1);
    EXPECT_EQ(Info().ToDataString(), "WorldInfo_1");
    EXPECT_EQ(Info().GoldData()->Count(), 0);
    EXPECT_EQ(Info().LevelInfo()->Level().Value(), 1);
    EXPECT_EQ(Info().LevelInfo()->Exp().Value(), 0);
    EXPECT_FALSE(Info().IsGetInitialCapital().Value());
    EXPECT_EQ(Info().RobotLeftTime().Value(), 0);
    EXPECT_FALSE(Info().isFirstUseRobot().Value());

    // These sizes are asserted, not just expected, because the lines below index into the lists
    // and would read past the end of a shorter one.
    ASSERT_EQ(Info().WashHairInfoList().size(), 3u);
    ASSERT_EQ(Info().CutHairInfoList().size(), 7u);
    ASSERT_EQ(Info().AreaInfoList().size(), 4u);
    ASSERT_EQ(Info().MaskInfoList().size(), 3u);
    // IDs start at 1 while list positions start at 0, so position 6 holds CutHair_7. The storage
    // keys use the ID.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Info().CutHairInfoList()[i]->ID(), i + 1);
    EXPECT_EQ(Info().CutHairInfoList()[6]->ToDataString(), "CutHair_7");
    for (auto [station, level] : AllStations()) {
        EXPECT_FALSE(station->Unlocked()) << station->ToDataString();
        EXPECT_EQ(station->UnlockInfo()->GetGold().Value(), 0) << station->ToDataString();
        // Every station is paid from the same gold record, so spending at one lowers what is left
        // for the others.
        EXPECT_EQ(station->GoodInfo(), Info().GoldData()) << station->ToDataString();
        if (level != -1) { EXPECT_EQ(level, 0) << station->ToDataString(); }
    }
    EXPECT_FALSE(Info().CashierDeskInfo()->CashierUnlockInfo()->Unlocked());
    for (auto* wash : Info().WashHairInfoList()) EXPECT_EQ(wash->SharmpooCount().Value(), 2);
    for (auto* area : Info().AreaInfoList()) EXPECT_EQ(area->levelInfo(), Info().LevelInfo());

    // One record per row of the guide table, only the first one started.
    const auto rows =
        static_cast<std::size_t>(Tables().GetDataTable<GameEventConfigInfo>()->Count());
    // With a single row the loop over the later events would not run at all and would prove
    // nothing.
    ASSERT_GT(rows, 1u);
    ASSERT_EQ(Info().AllGameEventList().size(), rows);
    EXPECT_EQ(Info().AllGameEventList()[0]->Progress(), GameEventProgress::Start);
    for (std::size_t i = 1; i < rows; ++i)
        EXPECT_EQ(Info().AllGameEventList()[i]->Progress(), GameEventProgress::Init);
    // A superset match lets other log lines appear in between without failing the test.
    EXPECT_THAT(log.Lines(),
                ::testing::IsSupersetOf({"Info: Init DataWorld", "Info: Load DataWorld"}));
}

// Changes one value of each kind, checks that its key exists, then restarts and reads most of them
// back. A renamed key or node would leave existing saves unread, which is what the literal list
// guards against.
TEST_F(DataWorldTest, EverySavedValueOfAWorldLivesUnderItsNodePath) {
    Start();
    Info().LevelInfo()->Level().Value(3);
    Info().LevelInfo()->Exp().Value(5);
    // Without this flag the gold would be back at 0 after the restart, and the balance check below
    // would fail.
    Info().IsGetInitialCapital().Value(true);
    Info().RobotLeftTime().Value(30);
    Info().isFirstUseRobot().Value(true);
    // The gold must be there before the three payments that follow, as they are taken from it.
    Info().GoldData()->SetCount(100);
    // Paying 20 is enough to unlock the room, whereas the 5 and 7 paid below are read back as
    // amounts paid in.
    Info().RoomInfo()->UnlockInfo()->AddGetGold(20);
    Info().CashierDeskInfo()->CashierUnlockInfo()->AddGetGold(5);
    Info().CutHairInfoList()[1]->LevelInfo()->AddGetGold(7);
    Info().WashHairInfoList()[2]->SharmpooCount().Value(1);
    Info().HRRoomInfo()->Level_HireInfo()->UpLevel();
    Info().HRRoomInfo()->Level_WorkSpeed()->CurrentLevel().Value(1);
    Info().HRRoomInfo()->Level_IncomeInfo()->CurrentLevel().Value(1);
    Info().AllGameEventList()[0]->FinishGameEvent();
    // World 1 is already the highest, so the number does not change, but the list below expects
    // its key in the store.
    world->MaxWorldID().Value(1);

    // The highest world and the gold sit outside the <Root> tree; the other keys follow the node
    // path. List position 1 appears as CutHair_2 and position 2 as WashHair_3.
    for (const char* key :
         {"ArcadeIdle_MaxWorldID", "Good_Gold_1_Gold", "<Root>.World1.LevelInfo.WorldLevel",
          "<Root>.World1.LevelInfo.Exp", "<Root>.World1.InitialCapital", "<Root>.World1.Robot",
          "<Root>.World1.Robot.RobotUse", "<Root>.World1.Room.Unlock",
          "<Root>.World1.Room.Unlock_GetGold", "<Root>.World1.CashierDesk.CashierUnlock_GetGold",
          "<Root>.World1.CutHair_2.WorldLevel_GetGold", "<Root>.World1.WashHair_3.SharmpooCount",
          "<Root>.World1.HRRoom.HR_Level_HireInfo", "<Root>.World1.HRRoom.HR_Level_WorkSpeed",
          "<Root>.World1.HRRoom.HR_Level_IncomeInfo",
          "<Root>.World1.GameEvent_1.ArcadeIdle_CurrentProgress"}) {
        // This only proves that the key is present. Whether the right value was stored shows after
        // the restart.
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }

    Nodes().Clear();
    Start();
    EXPECT_EQ(Info().LevelInfo()->Level().Value(), 3);
    EXPECT_EQ(Info().LevelInfo()->Exp().Value(), 5);
    // The three payments leave 100 - 20 - 5 - 7 = 68.
    EXPECT_EQ(Info().GoldData()->Count(), 100 - 20 - 5 - 7);
    EXPECT_TRUE(Info().RoomInfo()->Unlocked());
    EXPECT_EQ(Info().CashierDeskInfo()->CashierUnlockInfo()->GetGold().Value(), 5);
    EXPECT_EQ(Info().CutHairInfoList()[1]->LevelInfo()->GetGold().Value(), 7);
    EXPECT_EQ(Info().WashHairInfoList()[2]->SharmpooCount().Value(), 1);
    EXPECT_EQ(Info().HRRoomInfo()->Level_HireInfo()->Level(), 1);
    EXPECT_FLOAT_EQ(Info().RobotLeftTime().Value(), 30);
    EXPECT_TRUE(Info().isFirstUseRobot().Value());
    EXPECT_EQ(Info().AllGameEventList()[0]->Progress(), GameEventProgress::Finish);
}

TEST_F(DataWorldTest, MoneySurvivesARestartOnlyOnceTheStartingMoneyWasPickedUp) {
    for (const bool picked : {false, true}) {
        // The store is emptied for each pass, so the flag and gold of the first pass do not reach
        // the second.
        PlayerPrefs::DeleteAll();
        Nodes().Clear();
        Start();
        Info().IsGetInitialCapital().Value(picked);
        Info().GoldData()->AddCount(250);
        Nodes().Clear();
        Start();
        // The same 250 is earned both times. Without the flag a restart brings the gold back to 0;
        // with it the amount is kept.
        EXPECT_EQ(Info().GoldData()->Count(), picked ? 250 : 0) << "picked up: " << picked;
    }
}

TEST_F(DataWorldTest, BuildExperienceGainsAtMostOneLevelPerAction) {
    struct Case {
        int level;
        int exp;
        int expectedLevel;
        int expectedExp;
        int expectedUpgradeExp;
    };
    // Columns are starting level and experience, then level, experience and threshold after one
    // action. In the third row 70 + 10 = 80, minus 40 leaves 40 at level 2; that is above the next
    // threshold of 30, but the second level has to wait for another action.
    const Case cases[] = {
        {1, 0, 1, 10, 40},  // 40 to leave level 1, 10 per action
        {1, 30, 2, 0, 30},  // exactly the threshold
        {1, 70, 2, 40,
         30},  // twice the threshold: one level, the surplus stays even past the next one
        {8, 500, 8, 510, 0},  // the last level has no next one
        {9, 5, 9, 5, 0},      // a level without a row grants nothing
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        Nodes().Clear();
        // Level and experience are written to the store before Start, so they arrive by the same
        // route as a saved game.
        PlayerPrefs::SetInt("<Root>.World1.LevelInfo.WorldLevel", c.level);
        PlayerPrefs::SetInt("<Root>.World1.LevelInfo.Exp", c.exp);
        Start();
        // Recording has to begin before the action, or its event would be missed.
        auto& seen = Record<AddBuildExpEventArg>();
        LevelInfo* level = Info().LevelInfo();
        level->AddBuildExp();
        Step();
        EXPECT_EQ(level->Level().Value(), c.expectedLevel)
            << "from level " << c.level << " exp " << c.exp;
        EXPECT_EQ(level->Exp().Value(), c.expectedExp)
            << "from level " << c.level << " exp " << c.exp;
        EXPECT_EQ(level->UpgradeExp(), c.expectedUpgradeExp) << "from level " << c.level;
        // Exactly one event is expected per action, even at level 9 where nothing is granted.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].sender, level);
    }
}

TEST_F(DataWorldTest, MovingBetweenWorldsKeepsEachWorldsProgress) {
    std::vector<int> reported;
    DataWorld::SetFinishedWorldReporter(
        [&reported](int finished) { reported.push_back(finished); });
    Start();
    // Only world 1 gets its room unlocked, which makes the room a marker for telling whether the
    // right world's progress was loaded.
    Info().RoomInfo()->UnlockInfo()->Unlock();

    // Inside this test the name hides the fixture's Step function, so that function cannot be
    // called here by its plain name.
    struct Step {
        const char* action;
        int expectedCurrent;
        int expectedMax;
        std::vector<int> expectedReported;
    };
    // The reported column is the whole history so far, not what the single step added. Going from
    // 1 to 2 a second time leaves it at {1}, because world 2 was already open.
    const Step steps[] = {
        {"next", 2, 2, {1}},     // the highest world opens the next one
        {"last", 1, 2, {1}},     //
        {"next", 2, 2, {1}},     // below the highest world: nothing opens, nothing is reported
        {"next", 3, 3, {1, 2}},  //
        {"last", 2, 3, {1, 2}},  //
        {"last", 1, 3, {1, 2}},  //
        {"last", 1, 3, {1, 2}},  // world 1 stays and is built again
    };
    for (const Step& step : steps) {
        if (std::string(step.action) == "next") {
            world->UnlockNextWorld();
        } else {
            world->ShowLastWorld();
        }
        const int current = world->CurrentWorldID().Value();
        EXPECT_EQ(current, step.expectedCurrent) << step.action;
        EXPECT_EQ(world->MaxWorldID().Value(), step.expectedMax) << step.action;
        EXPECT_EQ(reported, step.expectedReported) << step.action;
        EXPECT_EQ(Info().WorldID(), current);
        EXPECT_EQ(Nodes().Root()->ChildCount(), 1)
            << "only the current world's node is in the tree";
        EXPECT_EQ(Info().RoomInfo()->Unlocked(), current == 1) << "world " << current;
        // Each world has its own gold key, so money in one world is not shared with another.
        EXPECT_EQ(Info().GoldData()->GoodKey(), "Gold_" + std::to_string(current));
    }

    Nodes().Clear();
    Start();
    // The last step ended in world 1 while the highest is 3, so the start follows the highest
    // world and not the one visited last.
    EXPECT_EQ(world->CurrentWorldID().Value(), 3) << "a start resumes the highest world";
}

TEST_F(DataWorldTest, WalkingSpeeds) {
    Start();
    auto* data = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>();
    // The buff data is added through the data manager and never passed to the world, which has to
    // find it by itself.
    auto* buff = data->AddData<GameBuff::DataBuff>();
    buff->Init();
    buff->Load();
    struct Case {
        bool buffed;
        bool isTake;
        float expected;
    };
    // The buffed cases come last because the buff, once added, is not removed again. Taking
    // something slows the walk from 10 to 7.5 without the buff; with it the speed is 15 either
    // way.
    for (const Case& c : {Case{false, false, 10}, Case{false, true, 7.5f}, Case{true, true, 15},
                          Case{true, false, 15}}) {
        if (c.buffed && !buff->CheckActive(GameBuff::BuffType::Speed))
            buff->AddBuffTime(GameBuff::BuffType::Speed, 60);
        EXPECT_FLOAT_EQ(world->GetClientMoveSpeed(c.isTake), c.expected) << c.buffed << c.isTake;
    }
    // The speed buff is still active at this point, yet these speeds keep the same 10 and 7.5 as
    // the cases without it.
    EXPECT_FLOAT_EQ(world->GetCustomMoveSpeed(), 10);
    EXPECT_FLOAT_EQ(Info().GetHireSpeed(true), 7.5f);
    EXPECT_FLOAT_EQ(Info().GetHireSpeed(false), 10);
    EXPECT_FLOAT_EQ(Info().GetQuarrelTime(), 5);
    EXPECT_DOUBLE_EQ(Info().GetInitialCapital(), 400);
}

TEST_F(DataWorldTest, CreatableByItsName) {
    WorldTypes::Register();
    // The second call checks that registering again does no harm and the type can still be
    // created.
    WorldTypes::Register();
    EXPECT_NE(engine::TypeRegistry::Create<Loomkit::Data>("DataWorld"), nullptr);
}

TEST(ConstClassValueTest, TemplatesAndIcons) {
    struct Case {
        int worldID;
        int maxWorldCount;
        const char* expected;
    };
    // A world ID above the maximum count falls back to the last template: ID 5 of 3 gives World3,
    // while ID 2 of 3 keeps its own.
    for (const Case& c :
         {Case{5, 3, "World3"}, Case{3, 3, "World3"}, Case{2, 3, "World2"}, Case{1, 1, "World1"}}) {
        ConstClassValue::MaxWorldCount(c.maxWorldCount);
        EXPECT_EQ(ConstClassValue::GetTemplateWorldStr(c.worldID), c.expected)
            << c.worldID << " of " << c.maxWorldCount;
    }
    // The count is static and the last case left it at 1, so it is set again; otherwise ID 7 would
    // map to 1 instead of 3.
    ConstClassValue::MaxWorldCount(3);
    EXPECT_EQ(ConstClassValue::GetTemplateWorldID(7), 3);
    EXPECT_EQ(ConstClassValue::GetUpgradeIconStr(4), "upgradeIcon_4");
    EXPECT_EQ(ConstClassValue::GetUpgradeRewardIconStr(RewardType::Gold), "upgradeReward_Gold");
}

// The spelling UnlockWaishHair is part of the name, and the correctly spelled form is not
// recognised. The MaskTip constant holds DoMaskTip, so a lookup must use the value and not the
// constant's name.
TEST(ConstClassValueTest, GuideEventNamesWithTheirTwoExceptions) {
    EXPECT_EQ(std::size(ConstClassValue::AllGameEventNames), 31u);
    EXPECT_STREQ(ConstClassValue::GameEventName_UnlockWaishHair, "UnlockWaishHair");
    EXPECT_STREQ(ConstClassValue::GameEventName_MaskTip, "DoMaskTip");
    EXPECT_TRUE(ConstClassValue::IsGameEventName("DoMaskTip"));
    EXPECT_FALSE(ConstClassValue::IsGameEventName("MaskTip"));
    EXPECT_FALSE(ConstClassValue::IsGameEventName("UnlockWashHair"));
}

}  // namespace
