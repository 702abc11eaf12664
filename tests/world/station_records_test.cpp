/*
 * Builds a world from the shipped tables and checks what its records answer: costs, level values,
 * work times, ad flags, production and the levels that areas ask for. SetUp creates the world, and
 * short helpers fetch a station by its id. Tests that pay put money into the world's gold record
 * first, then check what the payment did to the station and to the balance. A probe station at the
 * end observes the order in which a station sets up its own records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/good_info.h"
#include "economy/grow_up_progress_good.h"
#include "economy/grow_updata_with_good.h"
#include "economy/unlock_data_progress_good.h"
#include "framework/core/data/data_node.h"
#include "world/area_info.h"
#include "world/cashier_desk_info.h"
#include "world/cut_hair_info.h"
#include "world/door_info.h"
#include "world/hr_room_info.h"
#include "world/level_info.h"
#include "world/mask_info.h"
#include "world/vip_room_info.h"
#include "world/wash_hair_info.h"
#include "world/world_info.h"
#include "world_fixture.h"

namespace {

class StationRecordsTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The tables are loaded before the world is created, so its records find their rows
        // whenever they look them up.
        LoadShippedTables();
        // The counts match the ids used below: washing and mask stations go up to 3, cutting
        // stations up to 7 and areas up to 4.
        world = WorldInfo::Create(1, nullptr, 3, 7, 4, 3);
    }

    // Ids count from 1 and the lists from 0, so Cut(7) is element 6. The id must lie between 1 and
    // the size of the list.
    WashHairInfo* Wash(int id) const { return world->WashHairInfoList()[id - 1]; }
    CutHairInfo* Cut(int id) const { return world->CutHairInfoList()[id - 1]; }
    MaskInfo* Mask(int id) const { return world->MaskInfoList()[id - 1]; }
    AreaInfo* Area(int id) const { return world->AreaInfoList()[id - 1]; }

    WorldInfo* world = nullptr;
};

TEST_F(StationRecordsTest, EveryCostOfTheSalon) {
    // A case stores the call, not its result: cost runs only in the checking loop, once the whole
    // list is built, and what names the case in a failure.
    struct Case {
        std::string what;
        std::function<GoodStruct()> cost;
        double expected;
    };
    // Level-up costs are asked by current level, starting at 0, and the first step has a price of
    // its own. Cutting 7 asks 24000 at level 0, then 50000 at level 1 and again at level 9 in the
    // loop further down.
    std::vector<Case> cases = {
        {"door unlock", [&] { return world->RoomInfo()->GetUnlockCost(GoodType::Gold); }, 20},
        {"HR unlock", [&] { return world->HRRoomInfo()->GetUnlockCost(GoodType::Gold); }, 150},
        {"desk unlock", [&] { return world->CashierDeskInfo()->GetUnlockCost(GoodType::Gold); },
         50},
        {"cashier hire",
         [&] { return world->CashierDeskInfo()->CashierUnlockInfo()->GetUnlockCost(); }, 10},
        {"desk first level-up",
         [&] { return world->CashierDeskInfo()->GetLevelUpCost(0, GoodType::Gold); }, 15000},
        {"desk later level-up",
         [&] { return world->CashierDeskInfo()->GetLevelUpCost(3, GoodType::Gold); }, 8000},
        {"VIP unlock", [&] { return world->VipRoomInfo()->GetUnlockCost(GoodType::Gold); }, 1500},
        {"VIP first level-up",
         [&] { return world->VipRoomInfo()->GetLevelUpCost(0, GoodType::Gold); }, 15000},
        {"VIP later level-up is cheaper",
         [&] { return world->VipRoomInfo()->GetLevelUpCost(1, GoodType::Gold); }, 2500},
        {"cutting 7 unlock", [&] { return Cut(7)->GetUnlockCost(GoodType::Gold); }, 1750},
        {"cutting 7 first level-up", [&] { return Cut(7)->GetLevelUpCost(0, GoodType::Gold); },
         24000},
        {"cutting 7 later level-up", [&] { return Cut(7)->GetLevelUpCost(1, GoodType::Gold); },
         50000},
        {"cutting 7 at its current level", [&] { return Cut(7)->LevelInfo()->GetLevelUpCost(); },
         24000},
        {"HR first hire is free",
         [&] { return world->HRRoomInfo()->GetHireInfoUpCost(0, GoodType::Gold); }, 0},
        {"HR fourth hire",
         [&] { return world->HRRoomInfo()->GetHireInfoUpCost(3, GoodType::Gold); }, 5000},
        {"HR work speed past its list",
         [&] { return world->HRRoomInfo()->GetWorkSpeedUpCost(2, GoodType::Gold); }, 0},
        {"HR work speed 1",
         [&] { return world->HRRoomInfo()->GetWorkSpeedUpCost(1, GoodType::Gold); }, 2000},
        {"HR income 2", [&] { return world->HRRoomInfo()->GetIncomeInfoUpCost(2, GoodType::Gold); },
         2000},
    };
    // In these arrays element 0 belongs to station 1, hence the id - 1 in the loops.
    const double washUnlock[] = {35, 150, 175}, washFirst[] = {800, 1500, 15000},
                 washLater[] = {12000, 15000, 20000};
    const double cutUnlock[] = {20, 30, 150, 250, 450, 1500, 1750};
    const double cutFirst[] = {500, 700, 8000, 12000, 16000, 18000, 24000};
    const double cutLater[] = {15000, 20000, 25000, 26000, 28000, 30000, 50000};
    const double maskUnlock[] = {3000, 12000, 20000}, maskFirst[] = {30000, 35000, 40000},
                 maskLater[] = {60000, 70000, 80000};
    const double areaUnlock[] = {100, 250, 700, 1000};
    for (int id = 1; id <= 3; ++id) {
        const std::string n = std::to_string(id);
        // The lambda copies id because it runs after this loop has ended, when a reference to id
        // would dangle. The helper Wash needs this, which is named beside = because C++20
        // deprecates capturing it silently.
        cases.push_back({"washing " + n + " unlock",
                         [=, this] { return Wash(id)->GetUnlockCost(GoodType::Gold); },
                         washUnlock[id - 1]});
        cases.push_back({"washing " + n + " first",
                         [=, this] { return Wash(id)->GetLevelUpCost(0, GoodType::Gold); },
                         washFirst[id - 1]});
        cases.push_back({"washing " + n + " later",
                         [=, this] { return Wash(id)->GetLevelUpCost(2, GoodType::Gold); },
                         washLater[id - 1]});
        cases.push_back({"mask " + n + " unlock",
                         [=, this] { return Mask(id)->GetUnlockCost(GoodType::Gold); },
                         maskUnlock[id - 1]});
        cases.push_back({"mask " + n + " first",
                         [=, this] { return Mask(id)->GetLevelUpCost(0, GoodType::Gold); },
                         maskFirst[id - 1]});
        cases.push_back({"mask " + n + " later",
                         [=, this] { return Mask(id)->GetLevelUpCost(1, GoodType::Gold); },
                         maskLater[id - 1]});
    }
    for (int id = 1; id <= 7; ++id) {
        const std::string n = std::to_string(id);
        cases.push_back({"cutting " + n + " unlock",
                         [=, this] { return Cut(id)->GetUnlockCost(GoodType::Gold); },
                         cutUnlock[id - 1]});
        cases.push_back({"cutting " + n + " first",
                         [=, this] { return Cut(id)->GetLevelUpCost(0, GoodType::Gold); },
                         cutFirst[id - 1]});
        // Level 9 is far past the first step and still has to give the later price.
        cases.push_back({"cutting " + n + " later",
                         [=, this] { return Cut(id)->GetLevelUpCost(9, GoodType::Gold); },
                         cutLater[id - 1]});
    }
    for (int id = 1; id <= 4; ++id) {
        cases.push_back({"area " + std::to_string(id),
                         [=, this] { return Area(id)->GetUnlockCost(GoodType::Gold); },
                         areaUnlock[id - 1]});
    }
    for (const Case& c : cases) {
        const GoodStruct cost = c.cost();
        // The comparison is exact, which works because the expected prices are whole numbers that
        // a double holds without rounding.
        EXPECT_EQ(cost.Count, c.expected) << c.what;
        EXPECT_EQ(cost.Type, GoodType::Gold) << c.what;
    }
    // The cases above all expect gold, so a cost that ignored the requested type would pass them.
    // Asking for diamonds tells the two apart.
    EXPECT_EQ(Cut(3)->GetUnlockCost(GoodType::Diamond).Type, GoodType::Diamond)
        << "costs come in the asked good";
}

TEST_F(StationRecordsTest, AStationBeyondItsListCostsNothing) {
    // Id 8 is one past the seven cutting stations and has no price of its own. Its costs must come
    // back as 0 for the unlock, the first level-up and the later ones alike.
    CutHairInfo* extra = CutHairInfo::Create(8, world->GoldData(), world->SelfDataNode());
    EXPECT_EQ(extra->GetUnlockCost(GoodType::Gold).Count, 0);
    EXPECT_EQ(extra->GetLevelUpCost(0, GoodType::Gold).Count, 0);
    EXPECT_EQ(extra->GetLevelUpCost(1, GoodType::Gold).Count, 0);
}

TEST_F(StationRecordsTest, LevelValuesTimesAndAdFlags) {
    // Stations are held by their common base, so one loop can check several kinds.
    struct Case {
        WorkModuleInfo* station;
        float value;
    };
    for (const Case& c : {Case{Wash(2), 30}, Case{Cut(5), 30}, Case{Mask(1), 60},
                          Case{world->VipRoomInfo(), 300}}) {
        EXPECT_FLOAT_EQ(c.station->GetLevelValue(0, ""), c.value) << c.station->ToDataString();
        // The same value at level 40 as at level 0 shows that these stations do not earn more per
        // job as they level up.
        EXPECT_FLOAT_EQ(c.station->GetLevelValue(40, ""), c.value) << c.station->ToDataString();
        EXPECT_FLOAT_EQ(c.station->GetWorkTime(), 5) << c.station->ToDataString();
    }
    EXPECT_FLOAT_EQ(world->CashierDeskInfo()->GetLevelValue(3, ""), 20);
    EXPECT_FLOAT_EQ(Cut(1)->GetClearRubbishTime(), 2);
    EXPECT_FLOAT_EQ(world->VipRoomInfo()->GetClearRubbishTime(), 2);

    for (int id = 1; id <= 7; ++id) {
        // Comparing with a condition checks both answers: 2, 4 and 6 must ask for an ad to level
        // up, and the other four must not.
        EXPECT_EQ(Cut(id)->LevelUpNeedAd(), id == 2 || id == 4 || id == 6) << "cutting " << id;
        EXPECT_EQ(Cut(id)->UnlockNeedAd(), id == 6) << "cutting " << id;
    }
    // The vector type is spelt out because the pointers are of different classes, and a bare
    // braced list could not settle on one element type.
    for (BaseModule* other :
         std::vector<BaseModule*>{world->RoomInfo(), world->HRRoomInfo(), world->VipRoomInfo(),
                                  Wash(2), Mask(2), Area(2)}) {
        EXPECT_FALSE(other->UnlockNeedAd()) << other->ToDataString();
    }
    EXPECT_FALSE(world->VipRoomInfo()->LevelUpNeedAd());
}

TEST_F(StationRecordsTest, HRUpgradesAreWorthTheirLevelUpToTheirMaximum) {
    struct Case {
        GrowUpdataWithGood* upgrade;
        int maxLevel;
        float valueAtTwo;
    };
    HRRoomInfo* hr = world->HRRoomInfo();
    // Work speed ends at level 2, which agrees with the cost test: its step at level 1 costs 2000,
    // and at level 2 the cost is 0.
    for (const Case& c : {Case{hr->Level_HireInfo(), 4, 2}, Case{hr->Level_WorkSpeed(), 2, 0.5f},
                          Case{hr->Level_IncomeInfo(), 3, 2}}) {
        EXPECT_EQ(c.upgrade->Level(), 0);
        EXPECT_EQ(c.upgrade->MaxLevel(), c.maxLevel);
        EXPECT_FLOAT_EQ(c.upgrade->GetGrowUpValue(2, ""), c.valueAtTwo);
        // Comparing pointers shows that the upgrade draws on the world's own gold record and not
        // on a copy.
        EXPECT_EQ(c.upgrade->GetGoodInfo(), world->GoldData());
    }
    // The price at level 0 is 0, so this step succeeds without any gold being set first.
    hr->Level_HireInfo()->UpLevel();
    EXPECT_EQ(hr->Level_HireInfo()->Level(), 1) << "the first hire is free";
}

TEST_F(StationRecordsTest, ProductionCountsOnlyUnlockedWorkStations) {
    // A locked station produces nothing, and neither does a world in which no work station is
    // open.
    EXPECT_EQ(Wash(1)->GetProduceSpeedSec(), 0);
    EXPECT_EQ(world->GetProduceSpeedSec(), 0);
    world->GoldData()->SetCount(5000);
    // The full unlock price of washing 1 is 35, so a single payment opens it. The amount leaves
    // the world's gold, as the balance at the end shows.
    Wash(1)->UnlockInfo()->AddGetGold(35);
    EXPECT_TRUE(Wash(1)->Unlocked());
    EXPECT_DOUBLE_EQ(Wash(1)->GetProduceSpeedSec(), 6);
    // Unlock opens a station without payment, so these three leave the balance alone.
    Cut(1)->UnlockInfo()->Unlock();
    Mask(1)->UnlockInfo()->Unlock();
    world->VipRoomInfo()->UnlockInfo()->Unlock();
    // The expected speeds equal level value divided by work time: 60 / 5 = 12 for the mask and 300
    // / 5 = 60 for the VIP room.
    EXPECT_DOUBLE_EQ(Mask(1)->GetProduceSpeedSec(), 12);
    EXPECT_DOUBLE_EQ(world->VipRoomInfo()->GetProduceSpeedSec(), 60);
    // The four open stations add up to 84, and the locked ones contribute nothing.
    EXPECT_DOUBLE_EQ(world->GetProduceSpeedSec(), 6 + 6 + 12 + 60);
    EXPECT_EQ(world->GoldData()->Count(), 5000 - 35);
}

TEST_F(StationRecordsTest, StationsLevelUpFromTheWorldsMoneyInInstalments) {
    // The first level-up of cutting 1 costs 500, so 600 covers it with 100 to spare.
    world->GoldData()->SetCount(600);
    GrowUpProgressGood* level = Cut(1)->LevelInfo();
    level->AddGetGold(300);
    EXPECT_EQ(level->Level(), 0);
    // The first 300 are kept towards the price but do not reach 500, so the level stays at 0.
    EXPECT_EQ(level->GetGold().Value(), 300);
    // This offers 300 where only 200 are missing. Just the 200 are taken: the level rises, the
    // saved amount returns to 0 and 600 - 500 = 100 remains.
    level->AddGetGold(300);
    EXPECT_EQ(level->Level(), 1);
    EXPECT_EQ(level->GetGold().Value(), 0);
    EXPECT_EQ(world->GoldData()->Count(), 100);
}

TEST_F(StationRecordsTest, AreasOpenFromTheirWorldLevel) {
    for (int id = 1; id <= 4; ++id) {
        // The level shown differs by area, from 3 for area 1 to 6 for area 4, while
        // startUnlcokLevel is 2 for each of them.
        EXPECT_EQ(Area(id)->ShowUnlockLevel(), id + 2) << "area " << id;
        EXPECT_EQ(Area(id)->startUnlcokLevel(), 2);
    }
}

// The extra records a station sets up run before its level exists.
class ProbeStation final : public WorkModuleInfo {
public:
    // Runs inside Create and notes which records exist at that moment.
    void InitOtherInfo() override {
        sawUnlock = UnlockInfo() != nullptr;
        sawLevel = LevelInfo() != nullptr;
    }
    // Fixed answers are enough here, since only the order of the set-up is tested.
    GoodStruct GetUnlockCost(GoodType type) override { return {type, 1}; }
    float GetLevelValue(int, const std::string&) override { return 1; }
    GoodStruct GetLevelUpCost(int, GoodType type) override { return {type, 1}; }

    // Both flags start at the opposite of what the test expects, so a hook that never ran would
    // fail both checks.
    bool sawUnlock = false;
    bool sawLevel = true;
};

TEST_F(StationRecordsTest, OtherRecordsAreSetUpAfterTheUnlockAndBeforeTheLevel) {
    ProbeStation* probe =
        BaseModule::Create<ProbeStation>("Probe", world->GoldData(), world->SelfDataNode());
    EXPECT_TRUE(probe->sawUnlock);
    EXPECT_FALSE(probe->sawLevel);
    // Once Create has returned the level record is there, so its absence inside the hook was
    // purely a matter of order.
    EXPECT_NE(probe->LevelInfo(), nullptr);
}

}  // namespace
