#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lauch.h"
#include "characters/robot/robot_move_entity_child.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/cut_hair_entity_child.h"
#include "scene/robot_entity_child.h"
#include "scene/rubbish_work_child.h"
#include "scene/station_fixture.h"
#include "support/prepared_save.h"
#include "ui/ui_robot.h"
#include "world/game_event_info.h"
#include "world/i_receive_tasker_interface.h"
#include "world/mission_data.h"
#include "world/mission_info.h"

namespace {

using stationtest::Open;
using stationtest::Record;
using stationtest::World;
using ModuleWorkType = ConstClassValue::ModuleWorkType;

constexpr const char* kRobotEvent = "UnlockClearRobot";
// The mover snaps destinations to the walkable ground; the robot parks within this of home.
constexpr float kNearHome = 1.f;

// The player's side of a hand-over.
struct OtherRobotWorker final : IReceiveTaskerInterface {
    void ChangeReceiver() override {}
    void CompleteMission(MissionInfo*) override {}
    void FailMission(MissionInfo*) override {}
};

RobotEntityChild* Dock() { return World()->GetEntityChild<RobotEntityChild>(); }
RobotMoveEntityChild* Robot() {
    RobotEntityChild* dock = Dock();
    return dock != nullptr ? dock->GetEntityChild<RobotMoveEntityChild>() : nullptr;
}
float LeftTime() { return Record()->RobotLeftTime().Value(); }
bool InState(const std::string& state) {
    return Robot() != nullptr && Robot()->StateName().find(state) != std::string::npos;
}
float FromHome(const RobotMoveEntityChild* robot) {
    engine::Vector3 offset = robot->Root()->Position() - robot->InitPos.Position;
    offset.y = 0.f;
    return offset.Magnitude();
}
bool Cleared(const CutHairEntityChild* cut) {
    return cut->rubbishWorkChild->WorkType().Value() == ModuleWorkType::Leisure;
}
// The order the robot holds belongs to that station's hair.
bool Holds(const CutHairEntityChild* cut) {
    const MissionInfo* order = Robot() != nullptr ? Robot()->ReceivedMission() : nullptr;
    return order != nullptr && order->SendTarget() == cut->rubbishWorkChild;
}

// A customer was cut there and got up: the hair waits on the floor with its order.
CutHairEntityChild* LeaveHair(stationtest::CustomerHooks& hooks, int id) {
    CutHairEntityChild* cut = Open<CutHairEntityChild>(id);
    stationtest::TestCustomerHook* customer = hooks.Seat(cut);
    cut->StartWork(cut->WorkTime() + 1.f);
    EXPECT_EQ(cut->WorkType().Value(), ModuleWorkType::Finished);
    cut->CustomLeave();
    Lauch::Entity->HideEntity(customer);
    EXPECT_EQ(cut->rubbishWorkChild->WorkType().Value(), ModuleWorkType::WaitWork);
    return cut;
}

// Starts the robot's guide event in a new salon: the dock shows, the robot waits at home.
void RevealDock() {
    GameEventInfo* robotEvent = testsupport::SalonHarness::FindGuideEvent(kRobotEvent);
    ASSERT_NE(robotEvent, nullptr);
    ASSERT_FALSE(Dock()->Root()->GetGameObject()->ActiveSelf()) << "hidden before its event";
    EXPECT_EQ(Dock()->WorkType().Value(), ModuleWorkType::Lock);
    robotEvent->StartGameEvent();
    ASSERT_TRUE(Dock()->Root()->GetGameObject()->ActiveSelf());
    ASSERT_EQ(Dock()->WorkType().Value(), ModuleWorkType::WaitWork);
    ASSERT_NE(Robot(), nullptr);
    ASSERT_TRUE(InState("InitState"));
}

// A new salon with the robot dock revealed and cutting stations to leave hair at.
class RobotTest : public stationtest::StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        RevealDock();
    }
    CutHairEntityChild* LeaveHair(int id) { return ::LeaveHair(*hooks, id); }
};

TEST_F(RobotTest, WithTimeLeftTheRobotClearsTheHairOfTwoCuttingStationsAndParks) {
    Record()->RobotLeftTime().Value(300.f);
    CutHairEntityChild* first = LeaveHair(1);
    CutHairEntityChild* second = LeaveHair(2);
    // A customer waiting for a cut: that order is not the robot's.
    CutHairEntityChild* waiting = Open<CutHairEntityChild>(3);
    Seat(waiting);
    const TransformStruct home = Robot()->InitPos;

    // Posting order: station 1's hair first, driven to and cleared by the robot itself.
    ASSERT_TRUE(salon.RunUntil([&] { return InState("GoWorkState"); }, 1.0));
    EXPECT_TRUE(Holds(first));
    EXPECT_EQ(first->rubbishWorkChild->mission.Mission()->ReceiveTarget(), Robot());
    ASSERT_TRUE(salon.RunUntil([&] { return InState("StartWorkState"); }, 20.0));
    EXPECT_TRUE(Holds(first));
    ASSERT_TRUE(salon.RunUntil([&] { return Cleared(first); }, 5.0));
    // From the first station it drives on to the second (taken on the way home).
    ASSERT_TRUE(salon.RunUntil([&] { return Holds(second); }, 1.0));
    ASSERT_TRUE(salon.RunUntil([&] { return Cleared(second); }, 20.0));
    EXPECT_EQ(first->WorkType().Value(), ModuleWorkType::Leisure);
    EXPECT_EQ(second->WorkType().Value(), ModuleWorkType::Leisure);

    ASSERT_TRUE(salon.RunUntil([&] { return InState("InitState"); }, 20.0));
    EXPECT_LT(FromHome(Robot()), kNearHome);
    EXPECT_EQ(Robot()->InitPos, home);
    salon.Step(60);
    EXPECT_TRUE(InState("InitState"));
    ASSERT_TRUE(waiting->mission.HasMission());
    EXPECT_EQ(waiting->mission.Mission()->ReceiveTarget(), nullptr);
    // The time drained all along, parked too.
    const float left = LeftTime();
    EXPECT_LT(left, 300.f - 4.f);
    salon.Step(60);
    EXPECT_NEAR(LeftTime(), left - 1.f, 0.01f);
}

// Out of time: no order is taken; the order in hand is finished, then the robot parks.
TEST(RobotTime, OutOfTimeTheRobotTakesNoOrderButFinishesTheOneInHand) {
    struct Row {
        const char* name;
        float time;
        bool clearsFirst;
    };
    for (const Row& row : {Row{"no time", 0.f, false}, Row{"runs out on the way", 0.5f, true}}) {
        SCOPED_TRACE(row.name);
        testsupport::SalonHarness salon;
        ASSERT_TRUE(salon.RunToBattle());
        stationtest::CustomerHooks hooks;
        RevealDock();
        Record()->RobotLeftTime().Value(row.time);
        CutHairEntityChild* first = LeaveHair(hooks, 1);
        CutHairEntityChild* second = LeaveHair(hooks, 2);

        salon.Step(60);
        EXPECT_FLOAT_EQ(LeftTime(), 0.f) << "drained to zero, never below";
        EXPECT_EQ(InState("GoWorkState"), row.clearsFirst);
        EXPECT_EQ(salon.RunUntil([&] { return Cleared(first); }, 25.0), row.clearsFirst);
        EXPECT_TRUE(salon.RunUntil([] { return InState("InitState"); }, 25.0));
        EXPECT_LT(FromHome(Robot()), kNearHome);
        salon.Step(120);
        EXPECT_TRUE(InState("InitState"));
        EXPECT_FALSE(Cleared(second));
        EXPECT_EQ(second->rubbishWorkChild->mission.Mission()->ReceiveTarget(), nullptr);
        EXPECT_FLOAT_EQ(LeftTime(), 0.f);
    }
}

TEST_F(RobotTest, AnOrderTakenOverOnTheWaySendsTheRobotHomeWhereItTakesTheNextOne) {
    Record()->RobotLeftTime().Value(300.f);
    CutHairEntityChild* first = LeaveHair(1);
    ASSERT_TRUE(salon.RunUntil([&] { return InState("GoWorkState"); }, 1.0));
    salon.Step(30);
    OtherRobotWorker player;
    first->rubbishWorkChild->ChangeReceiver(&player);
    salon.Step(1);
    EXPECT_TRUE(InState("GoBackState"));
    EXPECT_EQ(Robot()->ReceivedMission(), nullptr);
    EXPECT_EQ(first->rubbishWorkChild->mission.Mission()->ReceiveTarget(), &player);

    // Hair at another station while it drives home: it turns there.
    CutHairEntityChild* second = LeaveHair(2);
    salon.Step(1);
    EXPECT_TRUE(InState("GoWorkState"));
    EXPECT_TRUE(Holds(second));
    ASSERT_TRUE(salon.RunUntil([&] { return Cleared(second); }, 20.0));
    EXPECT_FALSE(Cleared(first)) << "the player's order stays the player's";
}

// At the robot step of the guide: the player steps onto the dock, the panel opens once, the
// free refill fuels the robot and finishes the step; the robot then sweeps the hair the
// salon's customers leave, by itself; the time left survives a restart.
TEST(RobotDock, TheFreeRefillFinishesTheGuideStepTheRobotSweepsAndTheTimeSurvivesARestart) {
    testsupport::SalonHarness::Options options;
    options.prepareSave = testsupport::PreparedSave("--world 1 --row 22");
    testsupport::SalonHarness salon(options);
    ASSERT_TRUE(salon.RunToBattle());
    ASSERT_EQ(testsupport::SalonHarness::FindGuideEvent(kRobotEvent)->Progress(),
              GameEventProgress::Start);
    RobotEntityChild* dock = Dock();
    ASSERT_TRUE(dock->Root()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(LeftTime(), 0.f);
    EXPECT_FALSE(Record()->isFirstUseRobot().Value());

    const engine::Vector3 stand = dock->GetWorkStand().Position;
    ASSERT_TRUE(salon.DrivePlayerTo({stand.x, 0.f, stand.z}, 30.0, 0.5f));
    ASSERT_TRUE(salon.RunUntil([] { return Lauch::UI->GetUIForm<UIRobot>() != nullptr; }, 1.0));
    UIRobot* panel = Lauch::UI->GetUIForm<UIRobot>();
    EXPECT_TRUE(dock->isOpen);
    EXPECT_FALSE(dock->CanShowGuideTip(nullptr));
    EXPECT_EQ(dock->WorkType().Value(), ModuleWorkType::Working);
    EXPECT_TRUE(panel->Bind()->btn_Free->ActiveSelf());
    engine::Transform* refill = panel->GetTransform()->Find("Panel/btn_Free");
    ASSERT_NE(refill, nullptr);
    refill->GetGameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_FLOAT_EQ(LeftTime(), 300.f);
    EXPECT_TRUE(Record()->isFirstUseRobot().Value());
    ASSERT_TRUE(salon.WaitGuideFinish(kRobotEvent, 2.0));
    // Still standing there: the panel stays closed for the rest of the visit.
    salon.Step(60);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIRobot>(), nullptr);
    EXPECT_TRUE(dock->isOpen);

    // A real customer's cut leaves hair; the robot drives there and sweeps it.
    ASSERT_TRUE(salon.RunUntil([] { return InState("StartWorkState"); }, 150.0));
    auto* swept = dynamic_cast<RubbishWorkChild*>(Robot()->ReceivedMission()->SendTarget());
    ASSERT_NE(swept, nullptr);
    ASSERT_TRUE(salon.RunUntil([] { return !InState("StartWorkState"); }, 5.0));
    EXPECT_EQ(swept->WorkType().Value(), ModuleWorkType::Leisure) << "swept, not handed over";
    EXPECT_FALSE(swept->mission.HasMission());
    EXPECT_TRUE(InState("GoBackState") || InState("GoWorkState"));

    const float before = LeftTime();
    EXPECT_LT(before, 300.f - 2.f);
    salon.Restart();
    ASSERT_TRUE(salon.RunToBattle());
    // Less the few start-up frames the robot has driven since the salon was shown again.
    EXPECT_LE(LeftTime(), before);
    EXPECT_GT(LeftTime(), before - 0.5f);
    EXPECT_TRUE(Record()->isFirstUseRobot().Value());
    EXPECT_TRUE(Dock()->Root()->GetGameObject()->ActiveSelf());
    ASSERT_NE(Robot(), nullptr);
    // Back on its way: the time drains again.
    salon.Step(60);
    EXPECT_LT(LeftTime(), before - 0.9f);
    // The next refill is the ad's.
    Dock()->StartWork(0.f);
    salon.Step(2);
    panel = Lauch::UI->GetUIForm<UIRobot>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Bind()->btn_Free->ActiveSelf());
    EXPECT_TRUE(panel->Bind()->btn_Ad->ActiveSelf());
    Dock()->BreakOffWork();
    salon.Step(30);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIRobot>(), nullptr);
    EXPECT_FALSE(Dock()->isOpen);
}

}  // namespace
