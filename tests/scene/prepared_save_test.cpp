/*
 * Builds saves with different script options and checks the progress, purchases, levels and gold
 * that come out. Prepare runs the whole chain: a shell command writes the save into a scratch
 * folder, PlayerPrefs opens it, the shipped tables are loaded, and a new DataWorld reads its
 * state. Tests then look at the records through Info, which needs the world that Prepare creates.
 * Running them takes python3 on the path and a salon-save tool in the build's binary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "economy/good_info.h"
#include "economy/grow_updata_with_good.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/prefs/player_prefs.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "support/scratch_folder.h"
#include "world/area_info.h"
#include "world/cashier_desk_info.h"
#include "world/cut_hair_info.h"
#include "world/data_world.h"
#include "world/door_info.h"
#include "world/game_event_info.h"
#include "world/hr_room_info.h"
#include "world/level_info.h"
#include "world/mask_info.h"
#include "world/vip_room_info.h"
#include "world/wash_hair_info.h"
#include "world/world_fixture.h"
#include "world/world_info.h"

namespace {

// A save written by scripts/make_save.py and imported with salon-save, read back by the
// game's own world records.
class PreparedSaveTest : public worldtest::WorldTest {
protected:
    void TearDown() override {
        // The world is destroyed while the preferences are still open, and the base class cleans
        // up last.
        world.reset();
        engine::PlayerPrefs::Close();
        WorldTest::TearDown();
    }
    void Prepare(const std::string& arguments) {
        const std::string save = scratch.File("prepared.db");
        // The arguments are left unquoted so that the shell splits them into separate options,
        // while each path is quoted to stay one word.
        const std::string command = "python3 '" + std::string(SALON_SOURCE_DIR) +
                                    "/scripts/make_save.py' " + arguments + " --save '" + save +
                                    "' --salon-save '" + SALON_BIN_DIR + "/salon-save' 2>/dev/null";
        // The script's error output is discarded, so the failure message prints the command for
        // running by hand.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        // The save has to be open before the world loads, as the records take their values from
        // it.
        engine::PlayerPrefs::Open(save);
        LoadShippedTables();
        world = std::make_unique<DataWorld>();
        world->Init();
        world->Load();
    }
    WorldInfo& Info() const { return *world->WorldInfo(); }
    // Gathers the stations of every kind the tests cover as BaseModule pointers. A new kind has to
    // be added here, or the checks for all locked and all unlocked would pass without looking at
    // it.
    std::vector<BaseModule*> Stations() const {
        std::vector<BaseModule*> all = {Info().RoomInfo(), Info().CashierDeskInfo(),
                                        Info().HRRoomInfo(), Info().VipRoomInfo()};
        for (auto* s : Info().WashHairInfoList()) all.push_back(s);
        for (auto* s : Info().CutHairInfoList()) all.push_back(s);
        for (auto* s : Info().MaskInfoList()) all.push_back(s);
        for (auto* s : Info().AreaInfoList()) all.push_back(s);
        return all;
    }

    ScratchFolder scratch{"salon-prepared-save"};
    std::unique_ptr<DataWorld> world;
};

TEST_F(PreparedSaveTest, ARowStandsStartedWithEveryEarlierRowFinishedAndItsPurchasesMade) {
    Prepare("--world 1 --row 12 --gold 250");
    const auto& events = Info().AllGameEventList();
    for (GameEventInfo* e : events) {
        // Exactly one row is in progress: those before 12 are finished and those after it are
        // untouched.
        const GameEventProgress expected = e->GameEventID() < 12    ? GameEventProgress::Finish
                                           : e->GameEventID() == 12 ? GameEventProgress::Start
                                                                    : GameEventProgress::Init;
        EXPECT_EQ(e->Progress(), expected) << "row " << e->GameEventID();
    }
    // Rows 1-11 bought the door, washing and cutting station 1, the desk and the cashier.
    EXPECT_TRUE(Info().RoomInfo()->Unlocked());
    EXPECT_TRUE(Info().WashHairInfoList()[0]->Unlocked());
    EXPECT_FALSE(Info().WashHairInfoList()[1]->Unlocked()) << "row 12 buys it";
    EXPECT_TRUE(Info().CutHairInfoList()[0]->Unlocked());
    EXPECT_TRUE(Info().CashierDeskInfo()->Unlocked());
    // The cashier is a purchase of its own, with an unlock record apart from the desk's.
    EXPECT_TRUE(Info().CashierDeskInfo()->CashierUnlockInfo()->Unlocked());
    EXPECT_FALSE(Info().HRRoomInfo()->Unlocked());
    // Five build actions of 10: level 2 (40) with 10 over.
    EXPECT_EQ(Info().LevelInfo()->Level().Value(), 2);
    EXPECT_EQ(Info().LevelInfo()->Exp().Value(), 10);
    // A world this far on counts the starting money as taken, whereas one at row 1 does not.
    EXPECT_TRUE(Info().IsGetInitialCapital().Value());
    // The option sets the final balance; the purchases of the earlier rows are not taken off it.
    EXPECT_DOUBLE_EQ(Info().GoldData()->Count(), 250);
}

TEST_F(PreparedSaveTest, TheFirstRowLeavesANewWorld) {
    Prepare("--world 1 --row 1");
    EXPECT_EQ(Info().AllGameEventList()[0]->Progress(), GameEventProgress::Start);
    EXPECT_FALSE(Info().IsGetInitialCapital().Value());
    // Row 1 is started but not finished, so nothing has been bought yet.
    for (BaseModule* station : Stations())
        EXPECT_FALSE(station->Unlocked()) << station->ToDataString();
}

TEST_F(PreparedSaveTest, TheStartingMoneyCanBeTakenAtAnyRow) {
    Prepare("--world 1 --row 1 --take-start-money");
    EXPECT_TRUE(Info().IsGetInitialCapital().Value());
    // Taking the money alone does not move the story on: row 1 is still in progress.
    EXPECT_EQ(Info().AllGameEventList()[0]->Progress(), GameEventProgress::Start);
}

TEST_F(PreparedSaveTest, AHireLevelBuysTheHRRoomWithThatManyEmployeesAtAnyRow) {
    Prepare("--world 1 --row 12 --hire-level 2");
    // Without the option the room is still locked at row 12, as the first test shows, so the
    // purchase comes from the hire level.
    EXPECT_TRUE(Info().HRRoomInfo()->Unlocked());
    EXPECT_EQ(Info().HRRoomInfo()->Level_HireInfo()->Level(), 2);
    // The list counts from 0 and the rows from 1, so index 11 is row 12. The extra purchase leaves
    // it in progress.
    EXPECT_EQ(Info().AllGameEventList()[11]->Progress(), GameEventProgress::Start);
    // The room is one more build action: six of 10 reach level 2 with 20 over.
    EXPECT_EQ(Info().LevelInfo()->Exp().Value(), 20);
}

TEST_F(PreparedSaveTest, AllBuysAndLevelsEveryStationAndReachesTheLastLevel) {
    Prepare("--world 2 --all");
    // The chosen world is held twice, as the current id of the whole save and as the id of the
    // loaded record, and the two must agree.
    EXPECT_EQ(world->CurrentWorldID().Value(), 2);
    EXPECT_EQ(Info().WorldID(), 2);
    for (BaseModule* station : Stations())
        EXPECT_TRUE(station->Unlocked()) << station->ToDataString();
    // Levels count from 0, so 1 means that a station was bought and then improved once.
    for (auto* s : Info().CutHairInfoList()) EXPECT_EQ(s->Level(), 1);
    for (auto* s : Info().MaskInfoList()) EXPECT_EQ(s->Level(), 1);
    EXPECT_EQ(Info().CashierDeskInfo()->Level(), 1);
    EXPECT_EQ(Info().VipRoomInfo()->Level(), 0) << "the VIP room never levels";
    EXPECT_GT(Info().HRRoomInfo()->Level_HireInfo()->Level(), 0);
    EXPECT_GT(Info().RobotLeftTime().Value(), 0.f);
    EXPECT_TRUE(Info().isFirstUseRobot().Value()) << "the free refill finished the robot step";
    EXPECT_EQ(Info().LevelInfo()->Level().Value(), 8) << "36 build actions reach the last level";
    // Unlike a save made for a given row, this one leaves no row in progress, not even the last.
    for (GameEventInfo* e : Info().AllGameEventList())
        EXPECT_EQ(e->Progress(), GameEventProgress::Finish);
}

}  // namespace
