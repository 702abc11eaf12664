/*
 * Runs guide markers frame by frame in a started salon and checks when they appear, move, bob,
 * finish and vanish, and what they set off: camera moves, first customers and the tip text. A test
 * makes an event record with NewEvent or StartedEvent, attaches a marker to it with Show or
 * through a station, and then steps the salon. Most tests let a fake target answer for the world,
 * so one field can be changed between two frames. Camera moves pass through a recorder that sits
 * in the scene's camera hook from SetUp to TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "economy/config/game_event_config_info.h"
#include "economy/time_keep_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_handle.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/area_entity_child.h"
#include "scene/create_customer_child.h"
#include "scene/cut_hair_entity_child.h"
#include "scene/guide_marker_spawner.h"
#include "scene/guide_ui_entity.h"
#include "scene/spawn_data.h"
#include "scene/wash_hair_entity_child.h"
#include "scene/world_entity.h"
#include "scene/world_scene_hooks.h"
#include "support/salon_harness.h"
#include "ui/guide_tip_markers.h"
#include "ui/ui_guide_tip.h"
#include "ui/widgets/custom_label.h"
#include "world/data_world.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_info.h"
#include "world/i_guide_set_interface.h"
#include "world/level_info.h"
#include "world/recover_show_game_event.h"
#include "world/world_info.h"

namespace {

using LoomkitRuntime::EntityHandle;

// Answers as the test sets it, and counts how often the camera place is asked for.
struct FakeTarget final : IGuideSetInterface {
    bool start = true;
    bool worldUI = true;
    // Stays false until a test sets it, because a step whose target reports the finish ends within
    // a few frames and takes its marker with it.
    bool finish = false;
    // Away from the origin on all three axes, so a marker that was never placed cannot match by
    // chance.
    engine::Vector3 point{5.f, 10.f, 3.f};
    engine::Transform* follow = nullptr;
    float seconds = 1.f;
    // Shows whether the camera question was put at all, which a missing camera move alone cannot
    // tell.
    int cameraAsks = 0;

    bool CanStartGuide(GameEventInfo*) override { return start; }
    bool CanShowGuideWorldUI(GameEventInfo*) override { return worldUI; }
    bool CanShowGuideTip(GameEventInfo*) override { return worldUI; }
    engine::Vector3 GetGuideUIPosition(GameEventInfo*, bool) override { return point; }
    float GetCameraMoveNode(GameEventInfo*, engine::Transform*& target) override {
        ++cameraAsks;
        // Written even when it is null; a test that expects a camera move has to set follow first.
        target = follow;
        return seconds;
    }
    bool CanFinishGuide(GameEventInfo*) override { return finish; }
};

// Records the camera moves asked of the scene and passes them on to the game's camera.
struct RecordingCamera final : ICameraDirector {
    struct Move {
        engine::Transform* target;
        float seconds, delay;
        bool keepZoom;
    };
    // The director that was in the hook before. While it is null, moves are recorded and go no
    // further.
    ICameraDirector* game = nullptr;
    std::vector<Move> moves;
    void FollowFor(engine::Transform* target, float seconds, float delay, bool keepZoom) override {
        moves.push_back({target, seconds, delay, keepZoom});
        if (game != nullptr) game->FollowFor(target, seconds, delay, keepZoom);
    }
    // Compares by pointer, so moves the game makes to its own places are left out. A test gets a
    // clean count by using an object of its own as the place.
    int MovesTo(const engine::Transform* target) const {
        return static_cast<int>(std::count_if(moves.begin(), moves.end(),
                                              [&](const Move& m) { return m.target == target; }));
    }
};

// A copy of asset name and position taken at one moment, so it stays readable after the customer
// has walked on or gone.
struct ShownCustomer {
    std::string asset;
    engine::Vector3 position;
};

class GuideUIEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(salon.RunToBattle());
        // Read once the salon is running and before the hook is overwritten. In the opposite order
        // the recorder would pass moves on to itself without end.
        camera.game = WorldSceneHooks::Camera;
        WorldSceneHooks::Camera = &camera;
        follow = engine::GameObject::Create("CameraPlace");
    }
    // The recorder is a member of this fixture, so the hook must not point to it once the test is
    // over.
    void TearDown() override { WorldSceneHooks::Camera = camera.game; }

    static WorldInfo& World() { return *Lauch::World->WorldInfo(); }
    static WorldEntity* ShownWorld() { return Lauch::Entity->GetEntity<WorldEntity>(); }

    // A guide record of its own under a test node: started at once (as if resumed) without a
    // prerequisite, else waiting for one that never finishes.
    GameEventInfo* NewEvent(const std::string& name, bool waiting, float delay = 0.f,
                            float tipTime = 0.f) {
        GameEventConfigInfo row;
        // Counts up from 900, so two records in one test get the IDs 900 and 901 and do not share
        // progress or finish events.
        row.ID = 900 + m_Rows++;
        row.GameEventName = name;
        // 0 stands for no prerequisite. No test here makes or finishes a row 899, so a waiting
        // record starts only when a test starts it.
        row.UnlockGameEventID = waiting ? 899 : 0;
        row.DelayGuideTime = delay;
        row.ShowGuideTime = tipTime;
        auto* nodes = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
        return GameEventInfo::Create(row, nodes->GetOrAddNode("GuideMarkerTest"), 1);
    }
    // Started during this run: camera moves allowed.
    GameEventInfo* StartedEvent(const std::string& name, float delay = 0.f, float tipTime = 0.f) {
        // Created waiting and then started by hand. That makes the start happen in this run, while
        // NewEvent with waiting set to false counts as resumed and may not move the camera for
        // most steps.
        GameEventInfo* e = NewEvent(name, true, delay, tipTime);
        e->StartGameEvent();
        return e;
    }
    // Gives a single marker, or null when the event has none. For an event shared by several
    // stations, use GetEntities with the same filter.
    static GuideUIEntity* MarkerOf(const GameEventInfo* e) {
        return Lauch::Entity->GetEntity<GuideUIEntity>(
            [e](GuideUIEntity* marker) { return marker->GameEvent() == e; });
    }
    // The marker is looked up straight after spawning, without a frame in between, so what a
    // marker does on being shown has already happened when this returns.
    static GuideUIEntity* Show(GameEventInfo* e, IGuideSetInterface* target) {
        GuideMarkerSpawner::Show(e, target);
        return MarkerOf(e);
    }
    // Null counts as not shown, so a test that must tell a hidden marker from a missing one has to
    // check the pointer as well.
    static bool Shown(const GuideUIEntity* marker) {
        return marker != nullptr && marker->GetGameObject()->ActiveSelf();
    }
    // Tests compare the size before and after and take the last entry as the newest customer,
    // which relies on the group listing its entities in the order they were shown.
    static std::vector<ShownCustomer> Customers() {
        std::vector<ShownCustomer> customers;
        Loomkit::IEntityGroup* group =
            Lauch::Entity->Manager().GetEntityGroup(CreateCustomerChild::CustomLogicName);
        // Without a group no customer can exist, so an empty list is the right answer and not a
        // failure.
        if (group == nullptr) return customers;
        for (Loomkit::IEntity* entity : group->GetAllEntities()) {
            auto* logic = static_cast<LoomkitRuntime::Entity*>(entity)->Logic();
            customers.push_back({entity->EntityAssetName(), logic->CachedTransform()->Position()});
        }
        return customers;
    }

    testsupport::SalonHarness salon;
    RecordingCamera camera;
    FakeTarget target;
    engine::GameObject* follow = nullptr;

private:
    int m_Rows = 0;
};

TEST_F(GuideUIEntityTest, TheMarkerWaitsForItsStepFloatsOverThePlaceAndGoesWhenTheStepIsDone) {
    GameEventInfo* e = NewEvent("UnlockDoor", true);
    // A handle, not a raw pointer, because the marker is expected to disappear during the test;
    // the handle turns false then, while a raw pointer could not tell.
    EntityHandle<GuideUIEntity> marker(Show(e, &target));
    ASSERT_TRUE(marker);
    salon.Step(10);
    EXPECT_FALSE(Shown(marker.Get())) << "hidden while the step waits";

    e->StartGameEvent();
    salon.Step();
    ASSERT_TRUE(Shown(marker.Get()));
    EXPECT_EQ(marker->CachedTransform()->Position(), target.point);

    // Moved while the marker is already up, which proves that the place is asked for again and not
    // just once at the start.
    target.point = {-8.f, 10.f, 4.f};
    salon.Step();
    EXPECT_EQ(marker->CachedTransform()->Position(), target.point) << "it follows the place";

    target.worldUI = false;
    salon.Step();
    EXPECT_FALSE(Shown(marker.Get())) << "the target hides it";
    // Hiding the marker must not count as finishing: the step is still under way and the marker
    // can return.
    EXPECT_EQ(e->Progress(), GameEventProgress::Start);

    target.worldUI = true;
    target.finish = true;
    int finishes = 0;
    // Kept in a variable because unsubscribing needs the same handler again. It refers to locals
    // of this test and so must be removed before they go.
    const auto counter =
        Loomkit::GameEventHandler::Bind(&finishes, [&](void*, Loomkit::GameEventArgs& a) {
            // The salon has steps of its own that may finish in the same frames, so just this
            // record's event is counted.
            if (static_cast<GameEventFinishEventArg&>(a).Is(1, e->GameEventID())) ++finishes;
        });
    Lauch::Event->Subscribe(GameEventFinishEventArg::EventId(), counter);
    // Three frames instead of one, so that a finish reported again in a later frame would raise
    // the count above 1.
    salon.Step(3);
    Lauch::Event->Unsubscribe(GameEventFinishEventArg::EventId(), counter);
    EXPECT_EQ(e->Progress(), GameEventProgress::Finish);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(marker) << "the marker hid itself for good";
    EXPECT_EQ(MarkerOf(e), nullptr);
}

TEST_F(GuideUIEntityTest, AMarkerWhoseTargetNeverAllowsTheStartStaysHiddenWithTheCameraStill) {
    target.start = false;
    target.follow = follow->GetTransform();
    // Camera moves are allowed and the tip lasts 4 seconds, so the target's refusal is the one
    // thing that holds camera and clock back.
    GameEventInfo* e = StartedEvent("UnlockDoor", 0.f, 4.f);
    GuideUIEntity* marker = Show(e, &target);
    // 300 frames are 5 seconds, longer than the 4 second tip time. A clock started with the event
    // would have run out by the end.
    for (int frame = 0; frame < 300; ++frame) {
        salon.Step();
        ASSERT_FALSE(Shown(marker)) << "frame " << frame;
    }
    // The place is not even asked for: the refused start comes before the camera question.
    EXPECT_EQ(target.cameraAsks, 0);
    EXPECT_EQ(camera.moves.size(), 0u);
    ASSERT_NE(e->TipTimeKeepData(), nullptr);
    EXPECT_EQ(e->TipTimeKeepData()->Type(), TimeKeepData::TimeType::Init)
        << "the tip clock waits for guidance to begin";

    // One changed answer and one frame have to bring everything together: marker, tip clock and a
    // single camera move.
    target.start = true;
    salon.Step();
    EXPECT_TRUE(Shown(marker));
    EXPECT_EQ(e->TipTimeKeepData()->Type(), TimeKeepData::TimeType::OnClock);
    EXPECT_EQ(camera.MovesTo(follow->GetTransform()), 1);
}

TEST_F(GuideUIEntityTest, TheCameraShowsThePlaceOnceAndAfterARestartOnlyForMaskAndQuarrelSteps) {
    struct Case {
        const char* name;
        bool startedThisRun;
        bool moves;
    };
    const Case cases[] = {
        {"UnlockCashierDesk", true, true}, {"UnlockCashierDesk", false, false},
        {"GoCashier", false, false},       {"UnlockMask", false, true},
        {"DoMaskTip", false, true},        {"StopFighting", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.startedThisRun ? " started now" : " resumed"));
        // Made anew for each case so that the count of camera questions starts at 0. The marker
        // keeps using this target, which is why the pass must end the step before it leaves the
        // block.
        FakeTarget place;
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        place.follow = spot->GetTransform();
        // Differs from the default of 1 second, so the check below proves that the target's own
        // time reaches the camera.
        place.seconds = 1.5f;
        GameEventInfo* e = c.startedThisRun ? StartedEvent(c.name) : NewEvent(c.name, false);
        ASSERT_TRUE(Show(e, &place));
        // Two seconds, enough for the 0.2 second delay and the 1.5 second stay to pass, so a
        // second question or move would show up.
        salon.Step(120);
        // Holds for resumed steps too: the target is asked, and whether the move is made is
        // decided apart from that.
        EXPECT_EQ(place.cameraAsks, 1) << "asked once";
        ASSERT_EQ(camera.MovesTo(spot->GetTransform()), c.moves ? 1 : 0);
        if (c.moves) {
            const RecordingCamera::Move& move = camera.moves.back();
            EXPECT_FLOAT_EQ(move.seconds, 1.5f);
            EXPECT_FLOAT_EQ(move.delay, 0.2f);
            EXPECT_TRUE(move.keepZoom);
        }
        // Finishing the step removes the marker, and two frames give it time to do so before the
        // target it points to is destroyed.
        place.finish = true;
        salon.Step(2);
    }
}

TEST_F(GuideUIEntityTest, TheArrowBobsBetweenPlusAndMinusTwentyAtSixtyUnitsASecond) {
    GameEventInfo* e = NewEvent("UnlockDoor", false);
    GuideUIEntity* marker = Show(e, &target);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->moveChild, nullptr) << "the template's first child is the arrow";
    // The arrow starts at height 0, so previous begins there and the first frame's movement is
    // measured like the others.
    float highest = 0.f, lowest = 0.f, previous = 0.f, fastest = 0.f;
    // One full swing, up 20, down 40 and up 20 at one unit a frame, takes 80 frames, so 180 frames
    // hold more than two swings and meet both ends.
    for (int frame = 0; frame < 180; ++frame) {
        salon.Step();
        const engine::Vector2 at = marker->moveChild->AnchoredPosition();
        ASSERT_FLOAT_EQ(at.x, 0.f);
        highest = std::max(highest, at.y);
        lowest = std::min(lowest, at.y);
        fastest = std::max(fastest, std::abs(at.y - previous));
        previous = at.y;
        // Frame 19 is the twentieth step: 20 frames of one unit each bring the arrow from 0 to the
        // top. Starting downwards would give -20 here.
        if (frame == 19) {
            EXPECT_NEAR(at.y, 20.f, 1e-3f) << "up first, 20 units in a third of a second";
        }
    }
    EXPECT_NEAR(highest, 20.f, 1e-3f);
    EXPECT_NEAR(lowest, -20.f, 1e-3f);
    EXPECT_NEAR(fastest, 1.f, 1e-3f) << "60 units a second at 60 frames a second";
}

TEST_F(GuideUIEntityTest, HireManagerFinishesInTheFirstFrameTheWorldDrivesIt) {
    GameEventInfo* e = StartedEvent("HireManager");
    // The world entity is the target here, not the fake, so its own answer for this event is under
    // test. The marker may last one frame longer than the step.
    ASSERT_TRUE(Show(e, ShownWorld()));
    salon.Step();
    EXPECT_EQ(e->Progress(), GameEventProgress::Finish);
    salon.Step();
    EXPECT_EQ(MarkerOf(e), nullptr);
}

TEST_F(GuideUIEntityTest, AStationStepWithADelayShowsNoMarkerAndMovesNoCameraUntilTheDelayIsOver) {
    auto* station = ShownWorld()->GetStationByID<WashHairEntityChild>(3);
    ASSERT_NE(station, nullptr);
    // A station already bought would have nothing to unlock, and the missing marker would then
    // prove nothing about the delay.
    ASSERT_FALSE(station->Data->Unlocked());
    GameEventInfo* e = StartedEvent("UnlockWaishHair", 3.f);
    // Shows the marker through the station itself and not through Show, so the station's own
    // answers decide, including the wait for the delay.
    station->AddUnlockGameEvent(e);
    GuideUIEntity* marker = MarkerOf(e);
    ASSERT_NE(marker, nullptr);
    // The game may have moved the camera before, so the count is compared with this value and not
    // with 0.
    const std::size_t before = camera.moves.size();
    // The 3 second delay is 180 frames. This loop stops at 175, just short of it, and the ten
    // frames after it lead to 185, just past it.
    for (int frame = 0; frame < 175; ++frame) {
        salon.Step();
        ASSERT_FALSE(Shown(marker)) << "frame " << frame;
    }
    EXPECT_EQ(camera.moves.size(), before);
    salon.Step(10);
    EXPECT_TRUE(Shown(marker)) << "guidance begins once the 3 s have passed";
}

TEST_F(GuideUIEntityTest, TheFirstCustomerComesAtOnceInAResumedWorldAboveLevelOne) {
    WorldBind& points = *ShownWorld()->Bind();
    // Set before the marker is shown, because the level is looked at while showing and no frame is
    // stepped before the customers are counted.
    World().LevelInfo()->Level().Value(2);
    const std::size_t before = Customers().size();
    GameEventInfo* e = NewEvent("ShowFirstCustomer", false);
    ASSERT_TRUE(Show(e, &target));
    const std::vector<ShownCustomer> customers = Customers();
    ASSERT_EQ(customers.size(), before + 1);
    // A customer who comes at once stands at this point; one who comes later, as in the next test,
    // starts from ClientSpawnUnmanage.
    EXPECT_EQ(customers.back().position, points.CustomSpawn->Position());
    EXPECT_NE(customers.back().asset.find("Customer"), std::string::npos);
    EXPECT_EQ(customers.back().asset.find("Vip"), std::string::npos);
}

TEST_F(GuideUIEntityTest, TheFirstCustomerOtherwiseComesWhenTheLevelPanelClosesAboveLevelOne) {
    WorldBind& points = *ShownWorld()->Bind();
    const std::size_t before = Customers().size();
    GameEventInfo* waiting = NewEvent("ShowFirstCustomer", true);
    ASSERT_TRUE(Show(waiting, &target));
    // Resumed at level 1, this step has missed its moment. It must stay silent even when the level
    // is 2 later, which is why exactly one customer is expected at the end.
    GameEventInfo* resumedAtLevelOne = NewEvent("ShowFirstCustomer", false);
    ASSERT_TRUE(Show(resumedAtLevelOne, &target));
    EXPECT_EQ(Customers().size(), before) << "level 1: nobody comes";

    // The same signal is fired three times while one condition after another is met: first the
    // step has not started, then the level is too low, then both hold. A frame follows each time
    // so the event has been delivered before counting.
    Lauch::Event->Fire(nullptr, RecoverShowGameEvent::Create());
    salon.Step();
    EXPECT_EQ(Customers().size(), before) << "the step has not started yet";

    waiting->StartGameEvent();
    Lauch::Event->Fire(nullptr, RecoverShowGameEvent::Create());
    salon.Step();
    EXPECT_EQ(Customers().size(), before) << "still level 1";

    // The last missing condition. The level has to be above 1, and 2 is the smallest value that
    // passes.
    World().LevelInfo()->Level().Value(2);
    Lauch::Event->Fire(nullptr, RecoverShowGameEvent::Create());
    salon.Step();
    const std::vector<ShownCustomer> customers = Customers();
    ASSERT_EQ(customers.size(), before + 1) << "one customer, from the waiting step's marker";
    EXPECT_EQ(customers.back().position, points.ClientSpawnUnmanage->Position());
}

TEST_F(GuideUIEntityTest, TheFirstVipCustomerComesWhenItsStepIsUnderWayOrStarts) {
    WorldBind& points = *ShownWorld()->Bind();
    const std::size_t before = Customers().size();
    // The level is still untouched here, so unlike the ordinary first customer the VIP does not
    // depend on it. A resumed step brings the customer while the marker is being shown.
    ASSERT_TRUE(Show(NewEvent("ShowVipCustomer", false), &target));
    std::vector<ShownCustomer> customers = Customers();
    ASSERT_EQ(customers.size(), before + 1);
    EXPECT_EQ(customers.back().position, points.CustomSpawn->Position());
    EXPECT_NE(customers.back().asset.find("Vip"), std::string::npos);

    GameEventInfo* waiting = NewEvent("ShowVipCustomer", true);
    ASSERT_TRUE(Show(waiting, &target));
    // Five frames without a start show that waiting alone brings nobody.
    salon.Step(5);
    EXPECT_EQ(Customers().size(), before + 1);
    // The start itself is enough; no closed level panel is needed as it is for the ordinary
    // customer.
    waiting->StartGameEvent();
    salon.Step();
    customers = Customers();
    ASSERT_EQ(customers.size(), before + 2);
    EXPECT_EQ(customers.back().position, points.ClientSpawnUnmanage->Position());
}

TEST_F(GuideUIEntityTest, TheGuideTipReadsTheShownMarkersAndShowsTheFirstStepsText) {
    // The hook has to be filled by the running game, and calling an empty one would fail, so this
    // is checked first.
    ASSERT_TRUE(GuideTipMarkers::Collect);
    std::vector<GuideTipMarker> markers;
    GuideTipMarkers::Collect(markers);
    std::vector<GuideUIEntity*> shown;
    Lauch::Entity->GetEntities<GuideUIEntity>(shown);
    // Both lists come from the markers now alive, so they must have the same length and the first
    // entries can be matched further down.
    ASSERT_EQ(markers.size(), shown.size());
    ASSERT_FALSE(markers.empty());
    GameEventInfo* e = nullptr;
    IGuideSetInterface* t = nullptr;
    // Fills in the event and the target and returns true while the marker is alive; after a false
    // result the two must not be relied on.
    ASSERT_TRUE(markers.front().Read(e, t));
    EXPECT_EQ(e->GameEventName(), "CollectGold") << "markers come in row order";

    // The tip form takes its text from the markers during a frame, so one has to pass before the
    // label is read.
    salon.Step();
    auto* tip = Lauch::UI->GetUIForm<UIGuideTip>();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->lb, nullptr);
    EXPECT_TRUE(tip->lb->GetGameObject()->ActiveSelf());
    // The text key is the event name followed by _1, here CollectGold_1, looked up in the language
    // in use.
    EXPECT_EQ(tip->lb->text(),
              LoomkitRuntime::LocalizationComponent::Instance()->GetString("CollectGold_1"));

    // The collected entry stays in the list although its marker is gone, so a reader has to look
    // at the result of Read and not at the length of the list.
    Lauch::Entity->HideEntity(shown.front());
    EXPECT_FALSE(markers.front().Read(e, t)) << "a hidden marker reads as gone";
}

}  // namespace

namespace {

TEST_F(GuideUIEntityTest, UnlockCutHairShowsMarkersOverCuttingStationsOneToThreeOnly) {
    // One event is shared by all five stations, so a difference between their markers can come
    // only from the stations.
    GameEventInfo* e = StartedEvent("UnlockCutHair");
    std::vector<CutHairEntityChild*> stations;
    for (int id = 1; id <= 5; ++id) {
        auto* station = ShownWorld()->GetStationByID<CutHairEntityChild>(id);
        ASSERT_NE(station, nullptr);
        ASSERT_FALSE(station->Data->Unlocked());
        station->canUnlock = true;  // as if a cut had been finished: every station may start
        station->AddUnlockGameEvent(e);
        stations.push_back(station);
    }
    std::vector<GuideUIEntity*> markers;
    Lauch::Entity->GetEntities<GuideUIEntity>(
        [e](GuideUIEntity* marker) { return marker->GameEvent() == e; }, markers);
    // Stations 4 and 5 get markers as well; what sets them apart is that theirs are never switched
    // on.
    ASSERT_EQ(markers.size(), 5u) << "one marker a listed station";
    std::vector<bool> everShown(markers.size(), false);
    for (int frame = 0; frame < 120; ++frame) {
        salon.Step();
        // Remembers a marker once it has been seen, so a single frame of a wrong marker over
        // station 4 or 5 is caught although it is hidden again at the end.
        for (std::size_t i = 0; i < markers.size(); ++i)
            everShown[i] = everShown[i] || Shown(markers[i]);
    }
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // The station is read from the marker, since the order of the markers need not match the
        // order in which the stations were added.
        const auto* station = dynamic_cast<CutHairEntityChild*>(markers[i]->GuideTarget());
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(everShown[i], station->Bind()->ID <= 3) << "station " << station->Bind()->ID;
    }
}

TEST_F(GuideUIEntityTest, AResumedUnlockAreaStepShowsItsMarkerAtOnceWithoutTheLevelPanel) {
    auto* area = ShownWorld()->GetStationByID<AreaEntityChild>(1);
    ASSERT_NE(area, nullptr);
    // The exact unlock level, so the area can be bought and the panel flag is the one condition
    // still open.
    World().LevelInfo()->Level().Value(area->UnlockLevel());
    salon.Step();
    ASSERT_FALSE(area->isCloseUI) << "no level-up panel was closed";

    // Resumed, not started in this run. At the same level and with the panel not closed, the area
    // refuses to start its ordinary row, so being resumed has to make the difference here.
    GameEventInfo* resumed = NewEvent("UnlockArea", false);
    area->AddUnlockGameEvent(resumed);
    salon.Step();
    EXPECT_TRUE(Shown(MarkerOf(resumed)));
}

}  // namespace
