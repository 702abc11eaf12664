#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "characters/custom/custom_entity.h"
#include "characters/custom/customer_registry.h"
#include "characters/player/carried_bottles.h"
#include "characters/player/sharmpoo_entity.h"
#include "characters/staff/hire_character_entity.h"
#include "characters/staff/states/get_sharmpoo_state.h"
#include "characters/staff/staff_registry.h"
#include "economy/good_info.h"
#include "economy/grow_updata_with_good.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/core/transform.h"
#include "framework/runtime/saved/bindable_double_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/cashier_desk_entity_child.h"
#include "scene/create_customer_child.h"
#include "scene/create_customer_data.h"
#include "scene/money_kuang_child.h"
#include "scene/hr_room_entity_child.h"
#include "scene/i_can_line_interface.h"
#include "scene/i_custom_kind_interface.h"
#include "scene/line_up_child.h"
#include "scene/random_point_component.h"
#include "scene/rubbish_work_child.h"
#include "scene/spawn_data.h"
#include "scene/station_fixture.h"
#include "scene/station_mission.h"
#include "scene/trash_can_child.h"
#include "scene/wash_hair_entity_child.h"
#include "support/prepared_save.h"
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

// The three kinds of task on the board.
enum class Kind { Serve, Shampoo, Rubbish };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Serve:
            return "serve";
        case Kind::Shampoo:
            return "shampoo";
        case Kind::Rubbish:
            return "rubbish";
    }
    return "?";
}

// A task posted in a running salon: the poster's kept task and the spot a worker steps onto
// (none for shampoo, which is brought, not worked).
struct PostedTask {
    StationMission* mission = nullptr;
    ICanWorkModuleInterface* spot = nullptr;
    WashHairEntityChild* wash = nullptr;

    IReceiveTaskerInterface* Receiver() const {
        return mission->HasMission() ? mission->Mission()->ReceiveTarget() : nullptr;
    }
    bool Ended() const { return !mission->HasMission(); }
};

PostedTask Post(Kind kind, stationtest::CustomerHooks& hooks) {
    PostedTask posted;
    switch (kind) {
        case Kind::Serve: {
            CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
            hooks.Seat(cut);
            posted.mission = &cut->mission;
            posted.spot = cut;
            break;
        }
        case Kind::Shampoo: {
            // A washing station bought without a bottle asks for shampoo.
            posted.wash = World()->GetStationByID<WashHairEntityChild>(1);
            posted.wash->Data->SharmpooCount().Value(0);
            posted.wash->Data->UnlockInfo()->Unlock();
            posted.mission = &posted.wash->mission;
            break;
        }
        case Kind::Rubbish: {
            RubbishWorkChild* rubbish = Open<CutHairEntityChild>(1)->rubbishWorkChild;
            rubbish->AddRublish();
            posted.mission = &rubbish->mission;
            posted.spot = rubbish;
            break;
        }
    }
    return posted;
}

// A bottle as the player brings one.
SharmpooEntity* NewBottle() {
    auto* spawn = SpawnData::Create<SpawnData>(TransformStruct::Zero());
    return Lauch::Entity->ShowEntityFormConfig<SharmpooEntity>(CarriedBottles::ConfigName,
                                                               nullptr, std::any(spawn));
}

// The player steps in first: onto the spot of a service or of the hair, or bringing a bottle.
void PlayerTakes(const PostedTask& posted, IReceiveTaskerInterface& player) {
    if (posted.wash != nullptr)
        posted.wash->AddSharmpoo(NewBottle());
    else
        posted.spot->ChangeReceiver(&player);
}

HireCharacterEntity* FirstEmployee() {
    const auto& shown = StaffRegistry::Instance().Employees();
    return shown.empty() ? nullptr : shown.front();
}

// Who takes a task first: the player on the spot, a free employee, or nobody; and whether the
// task is then done without anyone else (the stand-in player does no work).
TEST(HireCharacterTaskBoard, TheTaskBoardDecidesWhoTakesEachKindOfTask) {
    enum class Taker { Employee, Player, Nobody };
    struct Row {
        Kind kind;
        Taker first;
        bool ends;
    };
    const Row rows[] = {
        {Kind::Serve, Taker::Employee, true},   {Kind::Serve, Taker::Player, false},
        {Kind::Serve, Taker::Nobody, false},    {Kind::Shampoo, Taker::Employee, true},
        {Kind::Shampoo, Taker::Player, true},   {Kind::Shampoo, Taker::Nobody, false},
        {Kind::Rubbish, Taker::Employee, true}, {Kind::Rubbish, Taker::Player, false},
        {Kind::Rubbish, Taker::Nobody, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(NameOf(row.kind)) + " first taken by " +
                     (row.first == Taker::Employee ? "a free employee"
                      : row.first == Taker::Player ? "the player"
                                                   : "nobody"));
        testsupport::SalonHarness fresh;
        ASSERT_TRUE(fresh.RunToBattle());
        stationtest::CustomerHooks hooks;
        auto* hr = World()->GetEntityChild<HRRoomEntityChild>();
        if (row.first != Taker::Nobody) hr->Data->Level_HireInfo()->CurrentLevel().Value(1);
        hr->Data->UnlockInfo()->Unlock();
        OtherWorker player;
        const PostedTask posted = Post(row.kind, hooks);
        ASSERT_TRUE(posted.mission->HasMission());
        if (row.first == Taker::Player) PlayerTakes(posted, player);
        fresh.Step(2);
        HireCharacterEntity* employee = FirstEmployee();
        switch (row.first) {
            case Taker::Employee:
                EXPECT_EQ(posted.Receiver(), employee);
                break;
            case Taker::Player:
                // A bottle brought ends the shampoo task at once; a spot stood on keeps it.
                EXPECT_EQ(posted.Receiver(), posted.wash != nullptr ? nullptr : &player);
                EXPECT_EQ(employee->ReceivedMission(), nullptr);
                break;
            case Taker::Nobody:
                EXPECT_EQ(posted.Receiver(), nullptr);
                break;
        }
        EXPECT_EQ(fresh.RunUntil([&] { return posted.Ended(); }, 15.0), row.ends);
        if (employee != nullptr) {
            EXPECT_FALSE(employee->CarriesSomething());
        }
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

// A task taken away from an employee on its way (handed to the player, failed, or ended by
// someone else) or while it works sends it back to choosing work at once, with no more work
// done on that task.
TEST(HireCharacterTaskBoard, ATaskTakenAwayFromAnEmployeeSendsItBackToChoosing) {
    enum class Event { HandOver, Fail, BottleBrought };
    struct Row {
        const char* name;
        Kind kind;
        const char* waitFor;
        Event event;
    };
    const Row rows[] = {
        {"service handed over on the way", Kind::Serve, "GoWorkState", Event::HandOver},
        {"service handed over while worked", Kind::Serve, "StarWorkState", Event::HandOver},
        {"service failed on the way", Kind::Serve, "GoWorkState", Event::Fail},
        {"hair handed over on the way", Kind::Rubbish, "GoWorkState", Event::HandOver},
        {"hair failed on the way", Kind::Rubbish, "GoWorkState", Event::Fail},
        {"shampoo brought by the player first", Kind::Shampoo, "GoGetSharmpooState",
         Event::BottleBrought},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::SalonHarness fresh;
        ASSERT_TRUE(fresh.RunToBattle());
        stationtest::CustomerHooks hooks;
        auto* hr = World()->GetEntityChild<HRRoomEntityChild>();
        hr->Data->Level_HireInfo()->CurrentLevel().Value(1);
        hr->Data->UnlockInfo()->Unlock();
        HireCharacterEntity* staff = FirstEmployee();
        ASSERT_NE(staff, nullptr);
        const PostedTask posted = Post(row.kind, hooks);
        ASSERT_TRUE(fresh.RunUntil(
            [&] { return staff->StateName().find(row.waitFor) != std::string::npos; }, 10.0));
        if (std::string(row.waitFor) == "StarWorkState") {
            ASSERT_TRUE(fresh.RunUntil(
                [&] { return posted.spot->ReadyWorkTime().Value() > 0.5f; }, 10.0));
        }
        const float worked = posted.spot != nullptr ? posted.spot->ReadyWorkTime().Value() : 0.f;
        OtherWorker player;
        switch (row.event) {
            case Event::HandOver:
                posted.spot->ChangeReceiver(&player);
                EXPECT_EQ(posted.Receiver(), &player);
                break;
            case Event::Fail:
                posted.mission->Fail();
                break;
            case Event::BottleBrought:
                PlayerTakes(posted, player);
                EXPECT_TRUE(posted.Ended());
                break;
        }
        fresh.Step(1);
        EXPECT_NE(staff->StateName().find("InitState"), std::string::npos) << staff->StateName();
        EXPECT_EQ(staff->ReceivedMission(), nullptr);
        fresh.Step(30);
        if (posted.spot != nullptr) {
            EXPECT_EQ(posted.spot->ReadyWorkTime().Value(), worked);
        }
        EXPECT_FALSE(staff->CarriesSomething());
    }
}

// Out of shampoo: the employee takes two bottles at the shelf in two frames, waits 0.2 s, and
// hands both to the washing station in one go, which ends the task.
TEST_F(HireCharacterEntityTest, AnEmployeeFetchesTwoBottlesForAWashingStationWithoutShampoo) {
    Hire(1);
    HireCharacterEntity* staff = First();
    ASSERT_NE(staff, nullptr);
    const PostedTask posted = Post(Kind::Shampoo, *hooks);
    ASSERT_EQ(posted.wash->WorkType().Value(), ModuleWorkType::CanNotWork);
    ASSERT_EQ(posted.mission->Mission()->Type(), MissionType::GetSharmpoo);
    ASSERT_TRUE(salon.RunUntil([&] { return staff->CarriedCount() == 1; }, 15.0));
    EXPECT_TRUE(InState(staff, "GetSharmpooState"));
    salon.Step(1);
    EXPECT_EQ(staff->CarriedCount(), 2);
    int waited = 0;
    while (InState(staff, "GetSharmpooState") && waited < 60) {
        salon.Step(1);
        ++waited;
    }
    EXPECT_NEAR(waited / 60.f, HireCharacter::GetSharmpooState::kLeaveDelay, 2.f / 60.f);
    EXPECT_TRUE(InState(staff, "GoPutOutSharmpooState"));
    EXPECT_FLOAT_EQ(staff->WalkSpeed(), 7.5f) << "carrying";
    ASSERT_TRUE(salon.RunUntil([&] { return posted.Ended(); }, 15.0));
    EXPECT_EQ(posted.wash->SharmpooCount(), 2);
    EXPECT_EQ(posted.wash->sharmpooEntities.size(), 2u);
    EXPECT_EQ(posted.wash->WorkType().Value(), ModuleWorkType::Leisure);
    EXPECT_EQ(staff->CarriedCount(), 0);
    salon.Step(1);
    EXPECT_TRUE(InState(staff, "InitState"));
    EXPECT_FALSE(staff->CharacterAnimator()->GetBool("IsTake"));
}

// A station that holds one bottle by the time the employee arrives takes one more; the other
// bottle is thrown away before the employee takes any other kind of task.
TEST_F(HireCharacterEntityTest, BottlesNoLongerNeededGoToTheTrashCanBeforeOtherWork) {
    Hire(1);
    HireCharacterEntity* staff = First();
    ASSERT_NE(staff, nullptr);
    const PostedTask posted = Post(Kind::Shampoo, *hooks);
    ASSERT_TRUE(salon.RunUntil([&] { return InState(staff, "GoPutOutSharmpooState"); }, 15.0));
    posted.wash->Data->SharmpooCount().Value(1);
    ASSERT_TRUE(salon.RunUntil([&] { return posted.Ended(); }, 15.0));
    EXPECT_EQ(posted.wash->SharmpooCount(), 2);
    EXPECT_EQ(staff->CarriedCount(), 1);
    // A service waits meanwhile: an employee with a bottle in hand does not take it.
    CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
    Seat(cut);
    salon.Step(2);
    EXPECT_TRUE(InState(staff, "GoRubiishState"));
    EXPECT_EQ(cut->mission.Mission()->ReceiveTarget(), nullptr);
    auto* trash = World()->GetLeiSureModule<TrashCanChild>();
    ASSERT_NE(trash, nullptr);
    LoomkitRuntime::EntityHandle<SharmpooEntity> bottle(staff->takeItemList.back().Get());
    ASSERT_TRUE(salon.RunUntil([&] { return !staff->CarriesSomething(); }, 15.0));
    EXPECT_LT(Distance(staff, trash->triggerComponent->GetTransform()), kNearPoint);
    ASSERT_TRUE(salon.RunUntil([&] { return bottle.Get() == nullptr; }, 1.0))
        << "the thrown bottle lands in the can and is gone";
    ASSERT_TRUE(salon.RunUntil([&] { return InState(staff, "GoWorkState"); }, 1.0));
    EXPECT_EQ(cut->mission.Mission()->ReceiveTarget(), staff);
}

// The player stepping onto the spot while the employee is on its way takes the service over;
// the employee goes back to choosing and the service takes the player's 5 s, nothing counted
// twice.
TEST_F(HireCharacterEntityTest, ThePlayerSteppingOnTheSpotTakesTheServiceFromTheWalkingEmployee) {
    Hire(1);
    HireCharacterEntity* staff = First();
    ASSERT_NE(staff, nullptr);
    CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
    salon.Step(60);  // the station grows into place
    stationtest::TestCustomerHook* customer = Seat(cut);
    ASSERT_TRUE(salon.RunUntil([&] { return InState(staff, "GoWorkState"); }, 2.0));
    ASSERT_TRUE(salon.DrivePlayerTo(cut->GetWorkStand().Position, 20.0, 0.5f));
    ASSERT_TRUE(salon.RunUntil(
        [&] { return cut->WorkType().Value() == ModuleWorkType::Working; }, 1.0))
        << "the player works";
    EXPECT_TRUE(InState(staff, "InitState")) << staff->StateName();
    EXPECT_EQ(staff->ReceivedMission(), nullptr);
    EXPECT_NE(cut->mission.Mission()->ReceiveTarget(), staff);
    const float worked = cut->ReadyWorkTime().Value();
    EXPECT_LT(worked, 0.1f) << "the employee did none of it";
    int frames = 0;
    while (customer->finished == 0 && frames < 600) {
        salon.Step(1);
        ++frames;
    }
    EXPECT_NEAR(worked + frames / 60.f, 5.f, 2.f / 60.f);
    EXPECT_TRUE(InState(staff, "InitState"));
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

// Customers' state changes during the salon run below: how many paid and walked out.
struct Departures {
    static inline std::map<const CustomEntity*, std::string> last;
    static inline int paidAndLeft = 0;
    static inline int leftUnpaid = 0;

    static void Note(const CustomEntity& customer, const std::string& state) {
        std::string& before = last[&customer];
        if (state.ends_with("LeaveState")) ++(before.ends_with("PaymentState") ? paidAndLeft : leftUnpaid);
        before = state;
    }
};

// The money lying in every station's pile and the desk's.
double MoneyInPiles(const WorldEntity& world) {
    double money = 0.0;
    const auto add = [&money](const MoneyKuangChild* pile) {
        if (pile != nullptr) money += pile->Money();
    };
    for (auto* station : world.GetEntitiesChild<WashHairEntityChild>()) add(station->moneyChild);
    for (auto* station : world.GetEntitiesChild<CutHairEntityChild>()) add(station->moneyChild);
    add(world.GetEntityChild<CashierDeskEntityChild>()->moneyChild);
    return money;
}

// Every task taken is held by a shown employee that still keeps it.
bool TakenOnlyByShownEmployees(const MissionData& board) {
    const auto& shown = StaffRegistry::Instance().Employees();
    for (MissionInfo* mission : board.ReceivemissionList()) {
        const auto holder = std::find_if(shown.begin(), shown.end(), [&](HireCharacterEntity* e) {
            return e == mission->ReceiveTarget();
        });
        if (holder == shown.end() || (*holder)->ReceivedMission() != mission) return false;
    }
    return true;
}

// Hire level 2, the cashier hired, and nobody touching the screen: customers let in one at a
// time are washed (the employees fetching shampoo), cut, their hair cleared and their pay
// taken at the desk, for ten minutes of game time.
TEST(HireCharacterSalon, TwoEmployeesAndTheCashierRunTheSalonAloneForTenMinutes) {
    testsupport::SalonHarness::Options options;
    options.prepareSave =
        testsupport::PreparedSave("--world 1 --row 18 --hire-level 2 --take-start-money");
    // Half the frames of a phone's 60 a second: ten minutes stay quick under the sanitizers.
    options.frameSeconds = 1.f / 30.f;
    testsupport::SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    WorldEntity* world = World();
    ASSERT_EQ(StaffRegistry::Instance().Employees().size(), 2u);
    ASSERT_TRUE(world->GetEntityChild<CashierDeskEntityChild>()->CashierHired());
    Departures::last.clear();
    Departures::paidAndLeft = Departures::leftUnpaid = 0;
    CustomEntity::StateEntered = &Departures::Note;
    // The washing customers' spawner lets the next one in once the salon is empty; the others
    // stay closed at this guide row.
    CreateCustomerChild* spawner = nullptr;
    for (CreateCustomerChild* each : world->GetEntitiesChild<CreateCustomerChild>())
        if (each->Data->CustomerType == ConstClassValue::CustomerType::WashHair) spawner = each;
    ASSERT_NE(spawner, nullptr);
    const MissionData& board = *Record()->MissionData();
    double piles = MoneyInPiles(*world);
    int pilesShrank = 0;
    int strayTasks = 0;
    // Employees arriving at a washing station with bottles.
    int restocks = 0;
    std::map<const HireCharacterEntity*, bool> restocking;
    salon.RunUntil(
        [&] {
            spawner->guideIsFinish = CustomerRegistry::Instance().Shown().empty();
            const double now = MoneyInPiles(*world);
            if (now < piles) ++pilesShrank;
            piles = now;
            if (!TakenOnlyByShownEmployees(board)) ++strayTasks;
            for (const HireCharacterEntity* staff : StaffRegistry::Instance().Employees()) {
                const bool now = staff->StateName().ends_with("::PutOutSharmpooState");
                if (now && !restocking[staff]) ++restocks;
                restocking[staff] = now;
            }
            return false;
        },
        600.0);
    CustomEntity::StateEntered = nullptr;
    // More customers than cutting stations: the cut hair was cleared each time.
    const auto cutting = world->GetEntitiesChild<CutHairEntityChild>();
    const auto open = std::count_if(cutting.begin(), cutting.end(),
                                    [](CutHairEntityChild* station) { return station->Unlocked(); });
    EXPECT_GT(Departures::paidAndLeft, open) << "customers served to the end";
    EXPECT_GE(Departures::paidAndLeft, 8);
    EXPECT_GE(restocks, 2) << "each wash uses a bottle; the employees bring more";
    EXPECT_EQ(Departures::leftUnpaid, 0);
    EXPECT_EQ(pilesShrank, 0) << "nobody picks up money but the player";
    EXPECT_GT(piles, 0.0);
    EXPECT_EQ(strayTasks, 0) << "frames with a task held by no shown employee";
    EXPECT_LE(CustomerRegistry::Instance().Shown().size(), 1u);
}

}  // namespace

