#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/staff/hire_character_entity.h"
#include "characters/staff/staff_registry.h"
#include "economy/good_info.h"
#include "economy/grow_updata_with_good.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/core/transform.h"
#include "framework/runtime/saved/bindable_double_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/cashier_desk_entity_child.h"
#include "scene/hr_room_entity_child.h"
#include "scene/i_can_line_interface.h"
#include "scene/i_custom_kind_interface.h"
#include "scene/line_up_child.h"
#include "scene/random_point_component.h"
#include "scene/rubbish_work_child.h"
#include "scene/station_fixture.h"
#include "world/cashier_desk_info.h"
#include "world/hr_room_info.h"
#include "world/i_receive_tasker_interface.h"
#include "world/mission_data.h"
#include "world/mission_info.h"

namespace {

using stationtest::Open;
using stationtest::Record;
using stationtest::World;
using ModuleWorkType = ConstClassValue::ModuleWorkType;

// Someone else taking tasks (the player's side of a hand-over).
struct OtherWorker final : IReceiveTaskerInterface {
    void ChangeReceiver() override {}
    void CompleteMission(MissionInfo*) override {}
    void FailMission(MissionInfo*) override {}
};

// Someone at the front of the payment queue, paying.
struct Payer final : ICanLineInterface, ICustomKindInterface, ICustomerInterface {
    int finished = 0;
    bool CanGo() const override { return true; }
    ConstClassValue::CustomerType GetCustomType() const override {
        return ConstClassValue::CustomerType::WashHair;
    }
    bool IsLeaving() const override { return false; }
    bool IsPaying() const override { return true; }
    void WorkFinish() override { ++finished; }
    engine::Vector3 GetMoneySpawnPos() const override { return {0.f, 6.f, 0.f}; }
};

class HireCharacterEntityTest : public stationtest::StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        room = World()->GetEntityChild<HRRoomEntityChild>();
        ASSERT_NE(room, nullptr);
    }

    // Buys the HR room with `level` employees.
    void Hire(int level) {
        room->Data->Level_HireInfo()->CurrentLevel().Value(level);
        room->Data->UnlockInfo()->Unlock();
    }
    static std::vector<HireCharacterEntity*> Employees() {
        return StaffRegistry::Instance().Employees();
    }
    HireCharacterEntity* First() {
        const auto& shown = StaffRegistry::Instance().Employees();
        return shown.empty() ? nullptr : shown.front();
    }
    static bool InState(const HireCharacterEntity* staff, const std::string& state) {
        return staff->StateName().find(state) != std::string::npos;
    }
    static MissionData& Board() { return *Record()->MissionData(); }
    static constexpr float kNearPoint = 3.f;
    static float Distance(const HireCharacterEntity* staff, const engine::Transform* point) {
        return engine::Vector3::Distance(staff->CachedTransform()->Position(), point->Position());
    }

    HRRoomEntityChild* room = nullptr;
};

TEST_F(HireCharacterEntityTest, OneEmployeePerHireLevelAtTheSpawnPoints) {
    Hire(2);
    ASSERT_EQ(Employees().size(), 2u);
    const auto* points = room->Bind()->HireSpawn;
    // Each stands at its point (the mover puts it on the nearest walkable ground).
    EXPECT_LT(Distance(Employees()[0], points->Item(0)), kNearPoint);
    EXPECT_LT(Distance(Employees()[1], points->Item(1)), kNearPoint);
    // A level bought while shown brings one more, at the point of the new level.
    room->Data->Level_HireInfo()->CurrentLevel().Value(3);
    ASSERT_EQ(Employees().size(), 3u);
    EXPECT_LT(Distance(Employees()[2], points->Item(3)), kNearPoint);
    for (HireCharacterEntity* staff : Employees()) EXPECT_TRUE(InState(staff, "InitState"));
}

// Who takes a task first: the player on the spot, a free employee, or nobody.
TEST(HireCharacterTaskBoard, TheTaskBoardDecidesWhoServes) {
    struct Row {
        const char* name;
        bool employee;
        bool playerFirst;
    };
    for (const Row& row : {Row{"free employee", true, false}, Row{"player first", true, true},
                           Row{"nobody", false, false}}) {
        SCOPED_TRACE(row.name);
        testsupport::SalonHarness fresh;
        ASSERT_TRUE(fresh.RunToBattle());
        stationtest::CustomerHooks hooks;
        auto* hr = World()->GetEntityChild<HRRoomEntityChild>();
        if (row.employee) hr->Data->Level_HireInfo()->CurrentLevel().Value(1);
        hr->Data->UnlockInfo()->Unlock();
        CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
        OtherWorker player;
        stationtest::TestCustomerHook* customer = hooks.Seat(cut);
        if (row.playerFirst) cut->ChangeReceiver(&player);
        fresh.Step(2);
        MissionInfo* task = cut->mission.Mission();
        ASSERT_NE(task, nullptr);
        IReceiveTaskerInterface* expected =
            row.playerFirst ? static_cast<IReceiveTaskerInterface*>(&player)
            : row.employee  ? static_cast<IReceiveTaskerInterface*>(
                                 StaffRegistry::Instance().Employees().front())
                           : nullptr;
        EXPECT_EQ(task->ReceiveTarget(), expected);
        const bool served = fresh.RunUntil([&] { return customer->finished > 0; }, 20.0);
        EXPECT_EQ(served, row.employee && !row.playerFirst);
    }
}

TEST_F(HireCharacterEntityTest, AnEmployeeServesThenClearsTheCutHairAndIdles) {
    Hire(1);
    HireCharacterEntity* staff = First();
    ASSERT_NE(staff, nullptr);
    CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
    stationtest::TestCustomerHook* customer = Seat(cut);
    ASSERT_TRUE(salon.RunUntil([&] { return InState(staff, "StarWorkState"); }, 10.0));
    EXPECT_EQ(cut->mission.Mission()->ReceiveTarget(), staff);
    ASSERT_TRUE(salon.RunUntil([&] { return customer->finished > 0; }, 10.0));
    cut->CustomLeave();
    RubbishWorkChild* rubbish = cut->rubbishWorkChild;
    ASSERT_EQ(rubbish->WorkType().Value(), ModuleWorkType::WaitWork);
    ASSERT_TRUE(salon.RunUntil(
        [&] { return rubbish->WorkType().Value() == ModuleWorkType::Leisure; }, 10.0));
    salon.Step(2);
    EXPECT_TRUE(InState(staff, "InitState"));
    EXPECT_TRUE(Board().UnReceiveMissionList().empty());
    EXPECT_TRUE(Board().ReceivemissionList().empty());
}

TEST_F(HireCharacterEntityTest, AHandOverOrAFailedTaskSendsTheWalkingEmployeeBackToChoosing) {
    Hire(1);
    HireCharacterEntity* staff = First();
    ASSERT_NE(staff, nullptr);
    CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
    Seat(cut);
    ASSERT_TRUE(salon.RunUntil([&] { return InState(staff, "GoWorkState"); }, 2.0));
    OtherWorker player;
    cut->ChangeReceiver(&player);
    salon.Step(1);
    EXPECT_TRUE(InState(staff, "InitState"));
    EXPECT_EQ(staff->ReceivedMission(), nullptr);
    EXPECT_EQ(cut->mission.Mission()->ReceiveTarget(), &player);

    // A second station: its task fails while the employee walks there.
    CutHairEntityChild* other = Open<CutHairEntityChild>(2);
    ASSERT_NE(other, nullptr);
    Seat(other);
    ASSERT_TRUE(salon.RunUntil([&] { return InState(staff, "GoWorkState"); }, 2.0));
    other->mission.Fail();
    salon.Step(1);
    EXPECT_TRUE(InState(staff, "InitState"));
    EXPECT_EQ(other->ReadyWorkTime().Value(), 0.f);
}

TEST_F(HireCharacterEntityTest, EmployeesLeaveTheVipRoomToThePlayer) {
    Hire(1);
    VipCutHairEntityChild* vip = World()->GetEntityChild<VipCutHairEntityChild>();
    Record()->VipRoomInfo()->UnlockInfo()->Unlock();
    Seat(vip);
    salon.Step(30);
    ASSERT_TRUE(vip->mission.HasMission());
    EXPECT_EQ(vip->mission.Mission()->ReceiveTarget(), nullptr);
    EXPECT_TRUE(InState(First(), "InitState"));
}

// 5 s of work at 1 + 0.5 work speed: 5 / 1.5 s of standing at the station.
TEST_F(HireCharacterEntityTest, HrWorkSpeedTwoMakesAServiceTakeFiveOverOnePointFiveSeconds) {
    Hire(1);
    room->Data->Level_WorkSpeed()->CurrentLevel().Value(2);
    HireCharacterEntity* staff = First();
    ASSERT_NE(staff, nullptr);
    EXPECT_FLOAT_EQ(staff->WorkRate(), 1.5f);
    CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
    stationtest::TestCustomerHook* customer = Seat(cut);
    ASSERT_TRUE(
        salon.RunUntil([&] { return cut->WorkType().Value() == ModuleWorkType::Working; }, 10.0));
    int frames = 0;
    while (customer->finished == 0 && frames < 600) {
        salon.Step(1);
        ++frames;
    }
    // The first working frame is already counted by the station.
    const float seconds = (frames + 1) / 60.f;
    EXPECT_NEAR(seconds, 5.f / 1.5f, 2.f / 60.f);
}

TEST_F(HireCharacterEntityTest, TheHiredCashierTakesEveryPaymentAtTheDeskAndOnlyThen) {
    auto* desk = World()->GetEntityChild<CashierDeskEntityChild>();
    ASSERT_NE(desk, nullptr);
    desk->Data->UnlockInfo()->Unlock();
    Record()->GoldData()->AddCount(100);
    desk->Data->CashierUnlockInfo()->AddGetGold(100);
    ASSERT_TRUE(desk->CashierHired());
    salon.Step(5);
    EXPECT_TRUE(Employees().empty());  // the cashier is no employee
    EXPECT_EQ(desk->WorkType().Value(), ModuleWorkType::Leisure);

    Payer first, second;
    desk->CashierLineUp->AddLineup(&first);
    desk->CashierLineUp->AddLineup(&second);
    desk->CustomArrive();
    // A second of till work each: the first pays after about one second, nobody steps in.
    salon.Step(55);
    EXPECT_EQ(first.finished, 0);
    ASSERT_TRUE(salon.RunUntil([&] { return first.finished == 1; }, 1.0));
    EXPECT_EQ(desk->WorkType().Value(), ModuleWorkType::Leisure);
    salon.Step(120);
    EXPECT_EQ(second.finished, 0);  // the next one has not reached the till yet
    desk->CustomArrive();
    ASSERT_TRUE(salon.RunUntil([&] { return second.finished == 1; }, 2.0));
}

}  // namespace
