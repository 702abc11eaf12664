/*
 * Checks how a station carries a customer through a service: free, customer assigned, waiting for
 * work, working, finished, then free again or blocked. The tests open stations through the shared
 * fixture, seat a customer, feed in work time by hand with StartWork and end with CustomLeave,
 * reading the work type, the station's task and the mission board in between. Payment, shampoo
 * stock, hair to clear, handover between workers and unlock points are all checked around that
 * cycle. Work time is passed as an argument, so a whole service can be finished in one call
 * without running frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/grow_up_progress_good.h"
#include "economy/grow_updata_with_good.h"
#include "engine/assets/resources.h"
#include "framework/runtime/saved/bindable_enum_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/support/log_capture.h"
#include "scene/money_kuang_child.h"
#include "scene/rubbish_work_child.h"
#include "scene/spawn_data.h"
#include "scene/world_scene_hooks.h"
#include "station_fixture.h"
#include "world/game_event_info.h"
#include "world/hr_room_info.h"
#include "world/i_receive_tasker_interface.h"
#include "world/mission_data.h"
#include "world/mission_info.h"
#include "world/wash_hair_info.h"

namespace {

using stationtest::Open;
using stationtest::Record;
using stationtest::StationTest;
using stationtest::TestCustomerHook;
using stationtest::World;
using ModuleWorkType = ConstClassValue::ModuleWorkType;

class WorkModuleChildTest : public StationTest {
protected:
    static MissionData& Board() { return *Record()->MissionData(); }
    // Adds the waiting tasks to the received ones, so a task still counts as open after a worker
    // has taken it, and zero means that neither list holds anything.
    static int OpenTasks() {
        return static_cast<int>(Board().UnReceiveMissionList().size() +
                                Board().ReceivemissionList().size());
    }
    // ASSERT_NE needs a function that returns void, and on failure it leaves this helper only, not
    // the test that called it.
    static void StartShampooGuide() {
        GameEventInfo* guide = testsupport::SalonHarness::FindGuideEvent("GoGetShampoo");
        ASSERT_NE(guide, nullptr);
        guide->CurrentPrgress().Value(GameEventProgress::Start);
    }
};

TEST_F(WorkModuleChildTest, AServiceSplitBetweenTwoWorkersFinishesOnlyPastTheWorkTime) {
    WashHairEntityChild* wash = Open<WashHairEntityChild>(1);
    ASSERT_EQ(wash->WorkType().Value(), ModuleWorkType::Leisure);
    TestCustomerHook* customer = NewCustomer();
    wash->AddCustomer(customer);
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::HasCustomer);
    wash->CustomArrive();
    // Assigning the customer is not enough for work to begin: the station waits for a worker only
    // once the arrival is reported.
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::WaitWork);
    ASSERT_TRUE(wash->mission.HasMission());
    EXPECT_EQ(wash->mission.Mission()->Type(), MissionType::PlayWork);
    EXPECT_TRUE(wash->Bind()->WorkUI->ActiveSelf());

    // The first worker stops after 3 s: the time is kept and a fresh task is posted.
    wash->StartWork(3.f);
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::Working);
    wash->BreakOffWork();
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::WaitWork);
    EXPECT_FLOAT_EQ(wash->ReadyWorkTime().Value(), 3.f);
    // Exactly one open task: the one that was broken off does not stay on the board beside the new
    // one.
    EXPECT_EQ(OpenTasks(), 1);
    EXPECT_EQ(Board().UnReceiveMissionList().front(), wash->mission.Mission());

    // The second brings the work to exactly 5 s: not yet done; any more work finishes it.
    wash->StartWork(2.f);
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::Working);
    EXPECT_EQ(customer->finished, 0);
    wash->StartWork(0.01f);
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::Finished);
    // Passing the work time tells the customer once and takes the task off the board, both within
    // the StartWork call.
    EXPECT_EQ(customer->finished, 1);
    EXPECT_EQ(OpenTasks(), 0);
    EXPECT_TRUE(wash->CompleteWork);
    // A worker still standing there adds nothing to a finished service.
    wash->StartWork(1.f);
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::Finished);
    EXPECT_EQ(customer->finished, 1);

    wash->CustomLeave();
    // The station is free at once because the shampoo guide has not begun, so this wash uses no
    // bottle. The worked time goes back to zero, so the next customer does not inherit it.
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::Leisure);
    EXPECT_FLOAT_EQ(wash->ReadyWorkTime().Value(), 0.f);
    EXPECT_FALSE(wash->Bind()->WorkUI->ActiveSelf());
    EXPECT_EQ(wash->Customer(), nullptr);
}

TEST_F(WorkModuleChildTest,
       ServicesPayTheLevelValueTimesOneMoreThanTheIncomeLevelInItemsOfTheStation) {
    struct Case {
        const char* station;
        int incomeLevel;
        double paid;
        int items;
    };
    // The pay is the level value times (income level + 1). The cut at income level 1 pays 30 * 2 =
    // 60, and the VIP room goes from 300 * 1 to 300 * 3 = 900. The item counts give the worth of
    // one item: 30 / 3 = 10 for washing, cutting and masks alike, but 300 / 150 = 2 in the VIP
    // room.
    const std::vector<Case> cases = {
        {"wash", 0, 30, 3},   {"cut", 1, 60, 6},    {"mask", 0, 60, 6},
        {"vip", 0, 300, 150}, {"vip", 2, 900, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.station) + " at income level " + std::to_string(c.incomeLevel));
        Record()->HRRoomInfo()->Level_IncomeInfo()->CurrentLevel().Value(c.incomeLevel);
        MoneyKuangChild* pile = nullptr;
        std::function<void()> serve;
        // The stations have different types, so this generic lambda reduces each to a pile and a
        // callable, and the checks below are written once. The inner lambda copies the station
        // pointer, because the parameter is gone by the time serve runs.
        auto serveOn = [this, &pile, &serve](auto* station) {
            pile = station->moneyChild;
            serve = [this, station] {
                Seat(station);
                // A service ends only past its work time, so the small surplus is what lets a
                // single call finish it.
                station->StartWork(station->WorkTime() + 0.1f);
                station->CustomLeave();
            };
        };
        const std::string kind = c.station;
        if (kind == "wash") serveOn(Open<WashHairEntityChild>(2));
        if (kind == "cut") serveOn(Open<CutHairEntityChild>(2));
        if (kind == "mask") serveOn(Open<MaskEntityChild>(1));
        if (kind == "vip") serveOn(World()->GetEntityChild<VipCutHairEntityChild>());
        // The VIP room is opened through its record. It comes up twice in the cases, so the second
        // pass finds it unlocked and leaves it alone.
        if (kind == "vip" && !World()->GetEntityChild<VipCutHairEntityChild>()->Unlocked())
            Record()->VipRoomInfo()->UnlockInfo()->Unlock();
        ASSERT_NE(pile, nullptr);
        // Both VIP cases use the same pile, and nothing here empties it, so the gain is measured
        // against what already lay there.
        const double before = pile->Money();
        const int itemsBefore = pile->Count();
        serve();
        EXPECT_DOUBLE_EQ(pile->Money() - before, c.paid);
        EXPECT_EQ(pile->Count() - itemsBefore, c.items);
    }
}

TEST_F(WorkModuleChildTest, WashesUseShampooOnceItsGuideHasBegunAndWaitForABottleWhenNoneIsLeft) {
    WashHairEntityChild* wash = Open<WashHairEntityChild>(1);
    ASSERT_EQ(wash->SharmpooCount(), 2);
    // The bottles on show must match the stored count, here and after each use.
    ASSERT_EQ(wash->sharmpooEntities.size(), 2u);
    // Six seconds is more than the wash takes, so one call finishes it. Whether the station is
    // then free or blocked is read after the customer has left.
    auto serve = [&] {
        Seat(wash);
        wash->StartWork(6.f);
        wash->CustomLeave();
    };
    // Before the shampoo guide, washes are free.
    serve();
    EXPECT_EQ(wash->SharmpooCount(), 2);

    // From here each wash costs one bottle: the count stood at 2 after the free wash, then goes to
    // 1 and to 0.
    StartShampooGuide();
    serve();
    EXPECT_EQ(wash->SharmpooCount(), 1);
    EXPECT_EQ(wash->sharmpooEntities.size(), 1u);
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::Leisure);
    EXPECT_FALSE(wash->Bind()->LackSharmpooTip->ActiveSelf());

    // The last bottle: the station blocks and asks for shampoo.
    serve();
    EXPECT_EQ(wash->SharmpooCount(), 0);
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::CanNotWork);
    EXPECT_TRUE(wash->Bind()->LackSharmpooTip->ActiveSelf());
    ASSERT_TRUE(wash->mission.HasMission());
    EXPECT_EQ(wash->mission.Mission()->Type(), MissionType::GetSharmpoo);
    // Only station 1 has been opened, and a blocked station is not handed out, so the search for a
    // free one finds nothing.
    EXPECT_EQ(World()->GetLeiSureModule<WashHairEntityChild>(), nullptr);

    // One bottle brought: free again, the shampoo task done.
    auto* spawn = SpawnData::Create<SpawnData>(TransformStruct::Zero());
    LoomkitRuntime::EntityLogic* bottle = Lauch::Entity->ShowEntityOfType(
        "SharmpooEntity", "Sharmpoo", nullptr,
        engine::Resources::LoadTemplate(WorldSceneHooks::SharmpooTemplate), std::any(spawn));
    ASSERT_NE(bottle, nullptr);
    ASSERT_TRUE(wash->CanAddSharmpoo());
    wash->AddSharmpoo(bottle);
    EXPECT_EQ(wash->SharmpooCount(), 1);
    EXPECT_EQ(wash->WorkType().Value(), ModuleWorkType::Leisure);
    // The bottle itself completes the request: the task disappears without any call to StartWork.
    EXPECT_FALSE(wash->mission.HasMission());
    EXPECT_EQ(OpenTasks(), 0);
    EXPECT_FALSE(wash->Bind()->LackSharmpooTip->ActiveSelf());
    EXPECT_EQ(bottle->CachedTransform()->Parent(), wash->Root());
}

TEST_F(WorkModuleChildTest, ACuttingStationStaysBlockedUntilItsHairIsCleared) {
    CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
    // The hair is a work module of its own, with its own work type, worked time and task, while
    // its state decides whether the cutting station can be used.
    RubbishWorkChild* rubbish = cut->rubbishWorkChild;
    ASSERT_NE(rubbish, nullptr);
    EXPECT_EQ(rubbish->WorkType().Value(), ModuleWorkType::Leisure);
    EXPECT_FALSE(rubbish->Bind()->HairRubbish->ActiveSelf());
    Seat(cut);
    cut->StartWork(5.5f);
    cut->CustomLeave();
    // The customer has left, yet the station does not become free: the open work has moved to the
    // rubbish module, whose task names that module as the place to work.
    EXPECT_EQ(cut->WorkType().Value(), ModuleWorkType::CanNotWork);
    EXPECT_EQ(rubbish->WorkType().Value(), ModuleWorkType::WaitWork);
    EXPECT_TRUE(rubbish->Bind()->HairRubbish->ActiveSelf());
    ASSERT_TRUE(rubbish->mission.HasMission());
    EXPECT_EQ(rubbish->mission.Mission()->GetMissionDataInfo<ICanWorkModuleInterface*>(""),
              rubbish);
    EXPECT_EQ(rubbish->mission.Mission()->GetMissionDataInfo<int>(""), 1);

    // 1.5 s, a break, then exactly 2.0 s in all: still hair; the next step clears it.
    rubbish->StartWork(1.5f);
    rubbish->BreakOffWork();
    EXPECT_EQ(rubbish->WorkType().Value(), ModuleWorkType::WaitWork);
    EXPECT_FLOAT_EQ(rubbish->ReadyWorkTime().Value(), 1.5f);
    EXPECT_TRUE(rubbish->mission.HasMission());
    // 1.5 and 0.5 are exact in binary floating point, so the sum is precisely 2.0 and the check
    // really stands on the boundary.
    rubbish->StartWork(0.5f);
    EXPECT_EQ(cut->WorkType().Value(), ModuleWorkType::CanNotWork);
    rubbish->StartWork(0.01f);
    EXPECT_EQ(rubbish->WorkType().Value(), ModuleWorkType::Leisure);
    // Clearing the hair frees the cutting station within the same call; no frame has to run in
    // between.
    EXPECT_EQ(cut->WorkType().Value(), ModuleWorkType::Leisure);
    EXPECT_FALSE(rubbish->Bind()->HairRubbish->ActiveSelf());
    EXPECT_TRUE(rubbish->CompleteWork);
    EXPECT_EQ(OpenTasks(), 0);
}

TEST_F(WorkModuleChildTest, AMaskLeavesNoRubbishAndTheVipRoomDoes) {
    MaskEntityChild* mask = Open<MaskEntityChild>(1);
    Seat(mask);
    mask->StartWork(5.5f);
    mask->CustomLeave();
    EXPECT_EQ(mask->WorkType().Value(), ModuleWorkType::Leisure);
    EXPECT_TRUE(mask->CompleteWork);

    VipCutHairEntityChild* vip = World()->GetEntityChild<VipCutHairEntityChild>();
    // Unlocking the record is enough to open the room, and it has to happen before a customer is
    // seated there.
    Record()->VipRoomInfo()->UnlockInfo()->Unlock();
    Seat(vip);
    ASSERT_TRUE(vip->mission.HasMission());
    EXPECT_EQ(vip->mission.Mission()->GetMissionDataInfo<int>(""), 2);
    vip->StartWork(5.5f);
    vip->CustomLeave();
    EXPECT_EQ(vip->WorkType().Value(), ModuleWorkType::CanNotWork);
    EXPECT_EQ(vip->rubbishWorkChild->WorkType().Value(), ModuleWorkType::WaitWork);
}

TEST_F(WorkModuleChildTest, AWorkerTakingOverReceivesTheWaitingTaskOrIsHandedTheTakenOne) {
    // Counts how often a task was taken away from this worker. The other callbacks are empty
    // because the interface demands them and nothing here depends on them.
    struct Worker final : IReceiveTaskerInterface {
        int lost = 0;
        void ChangeReceiver() override { ++lost; }
        void CompleteMission(MissionInfo*) override {}
        void FailMission(MissionInfo*) override {}
    } staff, player;
    WashHairEntityChild* wash = Open<WashHairEntityChild>(1);
    wash->ChangeReceiver(&player);  // no task yet: nothing happens
    EXPECT_EQ(OpenTasks(), 0);
    Seat(wash);
    MissionInfo* task = wash->mission.Mission();
    // The staff member takes the task first, so the next call has to move a task that already has
    // an owner, and the former owner is told exactly once.
    ASSERT_TRUE(Board().ReceiveMission(task, &staff));
    wash->ChangeReceiver(&player);
    EXPECT_EQ(task->ReceiveTarget(), static_cast<IReceiveTaskerInterface*>(&player));
    EXPECT_EQ(staff.lost, 1);

    CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
    Seat(cut);
    // This task is still waiting on the board, so the handover must also receive it, which moves
    // its progress to Playing.
    cut->ChangeReceiver(&player);
    EXPECT_EQ(cut->mission.Mission()->ReceiveTarget(),
              static_cast<IReceiveTaskerInterface*>(&player));
    EXPECT_EQ(cut->mission.Mission()->Progress(), MissionProgress::Playing);
}

TEST_F(WorkModuleChildTest, UnlockPointsOfLaterStationsWaitForAFinishedServiceOfTheirKind) {
    WashHairEntityChild* second = World()->GetStationByID<WashHairEntityChild>(2);
    CutHairEntityChild* secondCut = World()->GetStationByID<CutHairEntityChild>(2);
    ASSERT_NE(second->UnlockGameEventInfo, nullptr);
    ASSERT_NE(secondCut->UnlockGameEventInfo, nullptr);
    // The guide events are started by hand. That alone must not show the unlock points, as a
    // finished service of the same kind is needed too.
    second->UnlockGameEventInfo->CurrentPrgress().Value(GameEventProgress::Start);
    secondCut->UnlockGameEventInfo->CurrentPrgress().Value(GameEventProgress::Start);
    salon.Step();
    EXPECT_FALSE(second->ShowCanUnlock());
    EXPECT_FALSE(second->Bind()->UnlockUIBind->UI->ActiveSelf());

    // A cut does not open the washing station; a wash does.
    CutHairEntityChild* cut = Open<CutHairEntityChild>(1);
    Seat(cut);
    cut->StartWork(6.f);
    // The customer is still seated here: it is the finished service that counts, not the customer
    // leaving. The frames give the unlock points a chance to react.
    salon.Step(2);
    EXPECT_FALSE(second->ShowCanUnlock());
    EXPECT_TRUE(secondCut->ShowCanUnlock());
    WashHairEntityChild* wash = Open<WashHairEntityChild>(1);
    Seat(wash);
    wash->StartWork(6.f);
    salon.Step(2);
    EXPECT_TRUE(second->ShowCanUnlock());
    EXPECT_TRUE(second->Bind()->UnlockUIBind->UI->ActiveSelf());
}

TEST_F(WorkModuleChildTest, UnlockingGrowsTheStationInAndShowsItsLevelLook) {
    WashHairEntityChild* wash = World()->GetStationByID<WashHairEntityChild>(1);
    EXPECT_FALSE(wash->Bind()->Unlock->ActiveSelf());
    // Only the record is changed; the view follows without a frame being run, already visible but
    // at half size. The 40 steps below let it grow to full size.
    wash->Data->UnlockInfo()->Unlock();
    EXPECT_TRUE(wash->Bind()->Unlock->ActiveSelf());
    EXPECT_NEAR(wash->Root()->LocalScale().x, 0.5f, 1e-4f);
    EXPECT_TRUE(wash->Bind()->UpObjectList[0]->ActiveSelf());
    EXPECT_FALSE(wash->Bind()->UpObjectList[1]->ActiveSelf());
    salon.Step(40);
    EXPECT_NEAR(wash->Root()->LocalScale().x, 1.f, 1e-4f);

    // A level-up swaps the look at once: the first object goes off as the second comes on, so the
    // two are not shown together.
    wash->Data->LevelInfo()->UpLevel();
    EXPECT_FALSE(wash->Bind()->UpObjectList[0]->ActiveSelf());
    EXPECT_TRUE(wash->Bind()->UpObjectList[1]->ActiveSelf());
}

TEST_F(WorkModuleChildTest, AReplacedCustomerIsAnErrorAndTheNewOneIsServed) {
    // The capture has to exist before the second AddCustomer, which logs the error. The error does
    // not stop the replacement: the first customer is dropped without being told of a finish.
    testsupport::LogCapture log;
    WashHairEntityChild* wash = Open<WashHairEntityChild>(1);
    TestCustomerHook* first = NewCustomer();
    TestCustomerHook* second = NewCustomer();
    wash->AddCustomer(first);
    wash->AddCustomer(second);
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "Error: this module has customer"),
              log.Lines().end());
    wash->CustomArrive();
    wash->StartWork(6.f);
    EXPECT_EQ(first->finished, 0);
    EXPECT_EQ(second->finished, 1);
}

}  // namespace
