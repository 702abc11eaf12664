/*
 * Checks the world entity inside a running game: the views it hangs on its stations, the starting
 * money, the player's start point, the search for free stations, and how upgrades and guide events
 * reach it. The fixture runs the harness to battle before each test and finds the world through
 * the running procedure. Tests then change records or work types and read what the entity and its
 * children answer. Some hide the world and show it again, and from then on must use the newly
 * returned pointer. Captured log lines show which requests were refused with an error or a
 * warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "app/procedure_main.h"
#include "economy/good_info.h"
#include "economy/grow_updata_with_good.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_double_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/support/log_capture.h"
#include "scene/create_customer_child.h"
#include "scene/i_pick_up_interface.h"
#include "scene/line_up_child.h"
#include "scene/line_up_data.h"
#include "scene/money_kuang_child.h"
#include "scene/robot_entity_child.h"
#include "scene/spawn_data.h"
#include "scene/world_data.h"
#include "scene/world_entity.h"
#include "scene/world_scene_hooks.h"
#include "support/salon_harness.h"
#include "world/data_world.h"
#include "world/door_info.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_info.h"
#include "world/hr_room_info.h"
#include "world/world_info.h"

namespace {

// Answers with whatever employees the test has put in the list and notes each effect with its
// delay, in call order. The assignment replaces the caller's list rather than adding to it.
struct RecordingStaff final : IStaffLookup {
    std::vector<engine::Transform*> employees;
    std::vector<std::pair<engine::Transform*, float>> effects;
    void ShownEmployees(std::vector<engine::Transform*>& results) const override {
        results = employees;
    }
    void PlayLevelEffect(engine::Transform* employee, float delay) override {
        effects.emplace_back(employee, delay);
    }
};

// Notes each camera request instead of moving anything, so a test can count the moves and read
// their arguments.
struct WorldRecordingCamera final : ICameraDirector {
    struct Move {
        engine::Transform* target;
        float seconds, delay;
        bool keepZoom;
    };
    std::vector<Move> moves;
    void FollowFor(engine::Transform* target, float seconds, float delay, bool keepZoom) override {
        moves.push_back({target, seconds, delay, keepZoom});
    }
};

// The game started in process from the shipped start scene on an empty save, run to battle.
class WorldEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(salon.RunToBattle()) << ::testing::PrintToString(log.Lines());
    }
    void TearDown() override {
        // The hooks are global pointers to objects living on a test's stack. Those are gone once
        // the test body ends, so the pointers are cleared here, before the harness member is
        // destroyed.
        WorldSceneHooks::Staff = nullptr;
        WorldSceneHooks::Camera = nullptr;
    }

    static WorldEntity* World() {
        return Lauch::Procedure->GetProcedure<ProcedureMain>()->entity.Get();
    }
    // Hides the world and shows it again, as a world change does.
    static WorldEntity* ShowAgain() {
        // The entity is hidden before it is shown again, and the new view is built from the
        // records as they stand now. Callers must go on with the returned pointer, not one fetched
        // earlier.
        Lauch::Entity->HideEntity(World());
        return Lauch::Entity->ShowEntityFormConfig<WorldEntity>("World1",
                                                                std::any(WorldData::Create(1)));
    }
    bool Logged(const std::string& line) const {
        const auto& lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Declared before the harness, so it is constructed first and destroyed last and also catches
    // what is logged during start-up and shutdown.
    testsupport::LogCapture log;
    testsupport::SalonHarness salon;
};

TEST_F(WorldEntityTest, ShowingHangsAViewOnEveryStationAndServicePointInTheirOrder) {
    WorldEntity* world = World();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Data->WorldID, 1);
    EXPECT_EQ(world->GetEntitiesChild<WashHairEntityChild>().size(), 3u);
    EXPECT_EQ(world->GetEntitiesChild<CutHairEntityChild>().size(), 7u);
    EXPECT_EQ(world->GetEntitiesChild<MaskEntityChild>().size(), 3u);
    EXPECT_EQ(world->GetEntitiesChild<AreaEntityChild>().size(), 4u);
    EXPECT_EQ(world->GetEntitiesChild<CreateCustomerChild>().size(), 3u);
    // The children have unrelated types; as plain void pointers they fit in one list and share one
    // null check.
    for (const auto* single : std::initializer_list<const void*>{
             world->GetEntityChild<DoorEntityChild>(),
             world->GetEntityChild<CashierDeskEntityChild>(),
             world->GetEntityChild<VipCutHairEntityChild>(),
             world->GetEntityChild<HRRoomEntityChild>(),
             world->GetEntityChild<SharmpooProvideChild>(), world->GetEntityChild<TrashCanChild>(),
             world->GetEntityChild<RobotEntityChild>(), world->GetEntityChild<QuarrelChild>()})
        EXPECT_NE(single, nullptr);
    ASSERT_NE(world->WashHairLineUp, nullptr);
    ASSERT_NE(world->MaskLineUp, nullptr);
    EXPECT_EQ(world->WashHairLineUp->Data->LineUpType, ConstClassValue::LineUpType::WashHair);
    EXPECT_EQ(world->MaskLineUp->Data->LineUpType, ConstClassValue::LineUpType::Mask);
    // Each station holds the record its template ID names, and a new world is all locked.
    for (WashHairEntityChild* wash : world->GetEntitiesChild<WashHairEntityChild>()) {
        ASSERT_NE(wash->Data, nullptr);
        // IDs count from 1 and the list from 0: the station with ID 3 holds the record at index 2.
        EXPECT_EQ(wash->Data, world->World()->WashHairInfoList()[wash->Bind()->ID - 1]);
        EXPECT_EQ(wash->WorkType().Value(), ConstClassValue::ModuleWorkType::Lock);
        EXPECT_FALSE(wash->Bind()->Unlock->ActiveSelf());
        // The ring must agree with the station's own answer, whichever that is, so this holds for
        // stations on offer and for those still hidden.
        EXPECT_EQ(wash->Bind()->UnlockUIBind->UI->ActiveSelf(), wash->ShowCanUnlock());
    }
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.rfind("Error", 0), std::string::npos) << line;
}

TEST_F(WorldEntityTest, TheStartingMoneyIsAPileOf400ItemsUntilItIsTakenAndThenNoPileShows) {
    WorldEntity* world = World();
    MoneyKuangChild* pile = world->InitMoneyChild;
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->Count(), 400);
    // The capital is spread evenly over the 400 items: with a capital of 400 each is worth 1.
    EXPECT_DOUBLE_EQ(pile->OneMoneyValue(), world->World()->GetInitialCapital() / 400);
    // Picked up by someone standing beside it: every item flies over and is credited.
    engine::GameObject* picker = engine::GameObject::Create("Picker");
    // Stands in for a character: the items fly to the given position, and the transform is that of
    // the object created above.
    struct Picker final : IPickUpInterface {
        engine::Transform* at = nullptr;
        engine::Vector3 GetPickToPos(Space) const override { return {0.f, 6.f, 0.f}; }
        engine::Transform* GetPickTransform() const override { return at; }
    } standing;
    standing.at = picker->GetTransform();
    const double before = world->World()->GoldData()->Count();
    // Each pass asks for items and then runs a frame so they can move. The limit of 600 keeps a
    // stuck pile from hanging the test; the count check below then reports it.
    for (int frame = 0; frame < 600 && pile->Count() > 0; ++frame) {
        pile->RefreshProgress(1.f, &standing);
        salon.Step();
    }
    EXPECT_EQ(pile->Count(), 0);
    // The last notes land within one refill period and one jump.
    for (int frame = 0; frame < 90; ++frame) salon.Step();
    // The player, standing by the closed door, may have paid some of it into the door's ring.
    const double paidIntoDoor = world->World()->RoomInfo()->UnlockInfo()->GetGold().Value();
    // Gold that went into the door is added back so the sum holds either way: with a capital of
    // 400 and 20 paid in, the gold rises by 380, and 380 + 20 = 400.
    EXPECT_DOUBLE_EQ(world->World()->GoldData()->Count() - before + paidIntoDoor,
                     world->World()->GetInitialCapital());
    EXPECT_TRUE(world->World()->IsGetInitialCapital().Value());

    // The taken flag is kept in the record, so the world shown again creates no pile and leaves
    // its spot empty.
    world = ShowAgain();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->InitMoneyChild, nullptr);
    EXPECT_EQ(world->Bind()->InitMoney->GetTransform()->ChildCount(), 0);
}

TEST_F(WorldEntityTest, ThePlayerStartsInsideTheClosedDoorUntilTheDoorsGuideEventHasFinished) {
    WorldEntity* world = World();
    const DoorEntityChild* door = world->GetEntityChild<DoorEntityChild>();
    ASSERT_NE(door->UnlockGameEventInfo, nullptr);
    EXPECT_EQ(door->UnlockGameEventInfo->GameEventName(), "UnlockDoor");
    EXPECT_EQ(world->ClientStartPoint(), world->Bind()->ClientSpawnUnmanage);
    ASSERT_TRUE(world->ClientCharacterEntity) << ::testing::PrintToString(log.Lines());
    const engine::Vector3 at = world->ClientCharacterEntity->CachedTransform()->Position();
    const engine::Vector3 start = world->Bind()->ClientSpawnUnmanage->Position();
    // Only the ground position is compared, with half a unit of slack; the height is left out.
    EXPECT_NEAR(at.x, start.x, 0.5f);
    EXPECT_NEAR(at.z, start.z, 0.5f);
    door->UnlockGameEventInfo->CurrentPrgress().Value(GameEventProgress::Finish);
    // The start point is worked out on each call, so the answer changes as soon as the event has
    // finished, without showing the world again.
    EXPECT_EQ(world->ClientStartPoint(), world->Bind()->ClientSpawnManage);

    // With the door already open it has no unlock event: the player starts at the managed point.
    world->World()->RoomInfo()->UnlockInfo()->Unlock();
    world = ShowAgain();
    EXPECT_EQ(world->GetEntityChild<DoorEntityChild>()->UnlockGameEventInfo, nullptr);
    EXPECT_EQ(world->ClientStartPoint(), world->Bind()->ClientSpawnManage);
}

TEST_F(WorldEntityTest, FreeStationsAreHandedOutInChildOrderAndUnknownKindsAreAnError) {
    WorldEntity* world = World();
    EXPECT_EQ(world->GetLeiSureModule<WashHairEntityChild>(), nullptr) << "all locked";
    std::vector<WashHairEntityChild*> washes = world->GetEntitiesChild<WashHairEntityChild>();
    // Work types are set directly, without unlocking, so the search is shown to go by work type
    // alone. The last station is freed first: it is returned while it is the only one, loses to
    // the earlier one once that is free, and wins again when the earlier one is working.
    washes[2]->WorkType().Value(ConstClassValue::ModuleWorkType::Leisure);
    EXPECT_EQ(world->GetLeiSureModule<WashHairEntityChild>(), washes[2]);
    washes[1]->WorkType().Value(ConstClassValue::ModuleWorkType::Leisure);
    EXPECT_EQ(world->GetLeiSureModule<WashHairEntityChild>(), washes[1]);
    washes[1]->WorkType().Value(ConstClassValue::ModuleWorkType::Working);
    EXPECT_EQ(world->GetLeiSureModule<WashHairEntityChild>(), washes[2]);
    EXPECT_EQ(world->GetLeiSureModule<CashierDeskEntityChild>(),
              world->GetEntityChild<CashierDeskEntityChild>())
        << "the single desk, locked or not";
    EXPECT_EQ(world->GetLeiSureModule<QuarrelChild>(), world->GetEntityChild<QuarrelChild>());

    // The HR room does exist as a child, but this search does not handle its kind, so the answer
    // is null together with an error line.
    EXPECT_EQ(world->GetLeiSureModule<HRRoomEntityChild>(), nullptr);
    EXPECT_TRUE(Logged("Error: typeName:HRRoomEntityChild is not deal"));
}

TEST_F(WorldEntityTest, RaisingEitherHRUpgradeShowsTheEmployeesAtWork) {
    RecordingStaff staff;
    WorldRecordingCamera camera;
    WorldSceneHooks::Staff = &staff;
    WorldSceneHooks::Camera = &camera;
    engine::GameObject* first = engine::GameObject::Create("Employee1");
    engine::GameObject* second = engine::GameObject::Create("Employee2");
    HRRoomInfo* room = World()->World()->HRRoomInfo();
    struct Case {
        const char* upgrade;
        GrowUpdataWithGood* level;
    } cases[] = {{"work speed", room->Level_WorkSpeed()}, {"income", room->Level_IncomeInfo()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrade);
        // Both recorders serve the two cases, so they are emptied first; otherwise the second case
        // would start with employees present and an old camera move.
        staff.employees.clear();
        staff.effects.clear();
        camera.moves.clear();
        // Setting the level is enough to trigger the reaction, and it happens within the call.
        // Reading the current level each time makes both raises real changes, whatever the
        // starting level is.
        c.level->CurrentLevel().Value(c.level->Level() + 1);
        EXPECT_TRUE(camera.moves.empty()) << "no employee, no camera move";

        staff.employees = {first->GetTransform(), second->GetTransform()};
        c.level->CurrentLevel().Value(c.level->Level() + 1);
        ASSERT_EQ(camera.moves.size(), 1u);
        // The camera follows the first employee only, while the effect is played on both, the
        // second one with a delay of 1.
        EXPECT_EQ(camera.moves[0].target, first->GetTransform());
        EXPECT_FLOAT_EQ(camera.moves[0].seconds, 2.f);
        EXPECT_FLOAT_EQ(camera.moves[0].delay, 0.1f);
        EXPECT_TRUE(camera.moves[0].keepZoom);
        ASSERT_EQ(staff.effects.size(), 2u);
        EXPECT_EQ(staff.effects[1].first, second->GetTransform());
        EXPECT_FLOAT_EQ(staff.effects[1].second, 1.f);
    }
}

TEST_F(WorldEntityTest, TheWorldAnswersItsOwnGuideEventsAndWarnsAboutOthers) {
    WorldEntity* world = World();
    const auto& events = world->World()->AllGameEventList();
    // The result of the search is dereferenced directly, so the name must belong to an event in
    // this world's list.
    const auto named = [&events](const std::string& name) {
        return *std::find_if(events.begin(), events.end(),
                             [&name](GameEventInfo* e) { return e->GameEventName() == name; });
    };
    GameEventInfo* hireManager = named("HireManager");
    EXPECT_TRUE(world->CanStartGuide(hireManager));
    EXPECT_TRUE(world->CanFinishGuide(hireManager));
    EXPECT_FALSE(world->CanShowGuideWorldUI(hireManager));
    EXPECT_EQ(world->GetGuideUIPosition(hireManager, false), engine::Vector3::zero());

    GameEventInfo* firstCustomer = named("ShowFirstCustomer");
    EXPECT_FALSE(world->CanStartGuide(firstCustomer)) << "no customer yet";
    // An output argument: it stays null when there is nothing to look at, as here with no customer
    // in the world.
    engine::Transform* follow = nullptr;
    EXPECT_FLOAT_EQ(world->GetCameraMoveNode(firstCustomer, follow), 0.f);
    EXPECT_EQ(follow, nullptr);

    GameEventInfo* levelCut2 = named("LevelUpCutHair2");
    EXPECT_FLOAT_EQ(world->GetCameraMoveNode(levelCut2, follow), 1.f);
    // The station to look at comes from the event's own configuration, whose first user value is
    // the station ID.
    const int listed = levelCut2->configInfo().UserDataList.front();
    EXPECT_EQ(follow, world->GetStationByID<CutHairEntityChild>(listed)->UnlockPoint());
    EXPECT_FALSE(world->CanFinishGuide(levelCut2));

    // The world does not deal with this event: both questions are answered with false, and each
    // leaves a warning that names the question asked.
    GameEventInfo* unlockDoor = named("UnlockDoor");
    EXPECT_FALSE(world->CanStartGuide(unlockDoor));
    EXPECT_FALSE(world->CanFinishGuide(unlockDoor));
    world->GetCameraMoveNode(unlockDoor, follow);
    EXPECT_TRUE(Logged("Warning: gameEventName:UnlockDoor CanStartGuide is not deal"));
    EXPECT_TRUE(Logged("Warning: gameEventName:UnlockDoor CanFinishGuide is not deal"));
    EXPECT_TRUE(Logged("Warning: GetCameraMoveNode gameEventName:UnlockDoor is not deal"));
}

TEST_F(WorldEntityTest, SpawnersOpenWhenTheGuideEventOfTheirKindFinishes) {
    WorldEntity* world = World();
    std::vector<CreateCustomerChild*> spawners = world->GetEntitiesChild<CreateCustomerChild>();
    ASSERT_EQ(spawners.size(), 3u);
    // A maximum of zero is how a spawner that has not opened shows itself.
    for (CreateCustomerChild* spawner : spawners) EXPECT_EQ(spawner->GetCustomMaxCount(), 0);

    GameEventInfo* firstCustomer = world->World()->FindGameEvent("ShowFirstCustomer");
    firstCustomer->CurrentPrgress().Value(GameEventProgress::Start);
    firstCustomer->FinishGameEvent();
    // The spawners are read only after a frame has run, so an event queued for the next update has
    // reached them by then.
    salon.Step();
    EXPECT_EQ(spawners[0]->GetCustomMaxCount(), 8) << "washing customers";
    EXPECT_EQ(spawners[1]->GetCustomMaxCount(), 0) << "VIP: waits for ShowVipCustomer";
    EXPECT_EQ(spawners[2]->GetCustomMaxCount(), 0) << "mask: waits for UnlockMask";

    // Shown again with the event already finished, the spawner is open at once.
    world = ShowAgain();
    // No event is fired this time: the new spawner has to take its state from the guide event
    // already stored as finished.
    EXPECT_EQ(world->GetEntitiesChild<CreateCustomerChild>()[0]->GetCustomMaxCount(), 8);
}

}  // namespace

// A spawner opens on the finish of its opening event in its own world only: a finish delivered
// after a world change belongs to the world that was left.
TEST_F(WorldEntityTest, ASpawnerOpensOnlyOnTheFinishOfItsOwnWorldsOpeningEvent) {
    const WorldInfo* record = World()->World();
    ASSERT_NE(record, nullptr);
    const auto spawners = World()->GetEntitiesChild<CreateCustomerChild>();
    ASSERT_EQ(spawners.size(), 3u);
    for (CreateCustomerChild* spawner : spawners) {
        SCOPED_TRACE(spawner->OpeningGameEventName());
        const GameEventInfo* opening = record->FindGameEvent(spawner->OpeningGameEventName());
        ASSERT_NE(opening, nullptr);
        // Also checked after earlier passes have fired their finishes, so it shows that opening
        // one spawner leaves the later ones closed.
        ASSERT_FALSE(spawner->guideIsFinish) << "a fresh world has not opened it";
        // The event ID is right and only the world ID differs, so a spawner comparing event IDs
        // alone would open here. This has to come before the matching finish, since afterwards the
        // flag is set and the check would prove nothing.
        Lauch::Event->FireNow(nullptr, GameEventFinishEventArg::Create(record->WorldID() + 1,
                                                                       opening->GameEventID()));
        EXPECT_FALSE(spawner->guideIsFinish) << "another world's finish";
        // FireNow delivers within the call, so the flag can be read on the next line without
        // running a frame.
        Lauch::Event->FireNow(
            nullptr, GameEventFinishEventArg::Create(record->WorldID(), opening->GameEventID()));
        EXPECT_TRUE(spawner->guideIsFinish);
    }
}
