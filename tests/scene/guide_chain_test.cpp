/*
 * Plays the guide as a simulated player and checks the order in which its steps start, finish and
 * move the camera. For each row the fixture reads the marker, walks the player to the place it
 * points at and waits for the step to finish. Meanwhile one recorder collects the start and finish
 * events and a counting camera stands in front of the game's own. The first test then replays the
 * recorded events against each row's prerequisite; the second restarts the game in the middle of
 * the guide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lauch.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/guide_ui_entity.h"
#include "scene/world_scene_hooks.h"
#include "support/salon_harness.h"
#include "ui/ui_upgrade.h"
#include "world/data_world.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_info.h"
#include "world/game_event_start_event_arg.h"
#include "world/i_guide_set_interface.h"
#include "world/world_info.h"

namespace {

// Passes the scene's camera requests on to the game's camera, counting them.
struct CountingCamera final : ICameraDirector {
    // The camera that was installed before, not owned. While it is null, requests are counted and
    // go nowhere.
    ICameraDirector* game = nullptr;
    int moves = 0;
    void FollowFor(engine::Transform* target, float seconds, float delay, bool keepZoom) override {
        ++moves;
        if (game != nullptr) game->FollowFor(target, seconds, delay, keepZoom);
    }
};

// The guide's starts and finishes of world 1, in the order they arrive.
struct GuideLog {
    struct Entry {
        bool start;
        int id;
    };
    std::vector<Entry> entries;
    // Owner tokens of the two handlers.
    char startToken = 0, finishToken = 0;
    // Both handlers capture this and use the tokens' addresses as owners, so the log must stay
    // where it is while it listens.
    void Listen() {
        Lauch::Event->Subscribe(GameEventStartEventArg::EventId(), Starts());
        Lauch::Event->Subscribe(GameEventFinishEventArg::EventId(), Finishes());
    }
    // Builds the handlers anew. Lambdas cannot be compared, so the owner token is what ties them
    // to the ones subscribed earlier.
    void Stop() {
        Lauch::Event->Unsubscribe(GameEventStartEventArg::EventId(), Starts());
        Lauch::Event->Unsubscribe(GameEventFinishEventArg::EventId(), Finishes());
    }
    Loomkit::GameEventHandler Starts() {
        return Loomkit::GameEventHandler::Bind(
            &startToken, [this](void*, Loomkit::GameEventArgs& e) {
                entries.push_back({true, static_cast<GameEventStartEventArg&>(e).GameEventID()});
            });
    }
    Loomkit::GameEventHandler Finishes() {
        return Loomkit::GameEventHandler::Bind(
            &finishToken, [this](void*, Loomkit::GameEventArgs& e) {
                auto& finish = static_cast<GameEventFinishEventArg&>(e);
                if (finish.WorldID() == 1) entries.push_back({false, finish.GameEventID()});
            });
    }
};

class GuideChainTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(salon.RunToBattle()); }
    // Takes the fixture's camera out of the global hook, which would otherwise point at a
    // destroyed object after the test.
    void TearDown() override { WorldSceneHooks::Camera = camera.game; }

    // The old camera is saved before it is replaced. A second call on the same hook would save the
    // counting camera as its own target, and FollowFor would then call itself without end.
    void CountCameraMoves() {
        camera.game = WorldSceneHooks::Camera;
        WorldSceneHooks::Camera = &camera;
    }
    static WorldInfo& World() { return *Lauch::World->WorldInfo(); }
    // Matches the marker by the event's address; null when the step has none.
    static GuideUIEntity* MarkerOf(const GameEventInfo* e) {
        return Lauch::Entity->GetEntity<GuideUIEntity>(
            [e](GuideUIEntity* marker) { return marker->GameEvent() == e; });
    }
    static bool Resumed(const GameEventInfo& e) {
        return !e.CanMoveCamera() && !GuideUIEntity::MovesCameraWhenResumed(e);
    }

    // Measured on the ground only: an offset of (3, 7, 4) counts as 5. Gives -1 when marker,
    // target or player is missing, so it can always go into the stop message.
    float DistanceToArrowPlace(GameEventInfo& e) const {
        GuideUIEntity* marker = MarkerOf(&e);
        if (marker == nullptr || marker->GuideTarget() == nullptr || salon.Player() == nullptr)
            return -1.f;
        engine::Vector3 apart =
            marker->GuideTarget()->GetGuideUIPosition(&e, true) - salon.Player()->Position();
        apart.y = 0.f;
        return apart.Magnitude();
    }

    // Does what the step asks as a player who only follows the arrow: takes the level reward
    // when its panel is up, walks to where the arrow points and stands there. True once the
    // step has finished.
    bool FollowStep(GameEventInfo& e, double maxSeconds) {
        // The budget counts passes, 3600 for 60 s. A walk takes a single pass however long it
        // lasts, so more game time than maxSeconds can go by.
        for (int frame = 0; frame < maxSeconds * 60; ++frame) {
            if (e.Progress() == GameEventProgress::Finish) return true;
            if (auto* upgrade = Lauch::UI->GetUIForm<UIUpgrade>())
                upgrade->OnClick("btn_free", nullptr);
            // Fetched again on each pass, because the marker can appear, change its target or
            // vanish with its step.
            GuideUIEntity* marker = MarkerOf(&e);
            IGuideSetInterface* target = marker != nullptr ? marker->GuideTarget() : nullptr;
            if (target != nullptr && target->CanStartGuide(&e)) {
                const engine::Vector3 place = target->GetGuideUIPosition(&e, true);
                // A zero position means there is no place to go to. Within 1.5 units the player
                // stays put and the loop only lets frames pass.
                if (!(place == engine::Vector3::zero()) && salon.Player() != nullptr &&
                    (place - salon.Player()->Position()).Magnitude() > 1.5f) {
                    salon.DrivePlayerTo(place, 15.0, 1.f);
                    continue;
                }
            }
            salon.Step();
        }
        // The last pass may have finished the step after its check at the top of the loop.
        return e.Progress() == GameEventProgress::Finish;
    }

    testsupport::SalonHarness salon;
    CountingCamera camera;
};

TEST_F(GuideChainTest, APlayerFollowingTheArrowsGoesThroughTheStepsInRowOrder) {
    CountCameraMoves();
    GuideLog log;
    log.Listen();
    const std::vector<GameEventInfo*>& rows = World().AllGameEventList();
    int finished = 0;
    std::string stoppedAt;
    for (GameEventInfo* e : rows) {
        SCOPED_TRACE("row " + std::to_string(e->GameEventID()) + " " + e->GameEventName());
        ASSERT_TRUE(salon.RunUntil([e] { return e->Progress() != GameEventProgress::Init; }, 2.0))
            << "starts once the row before has finished";
        for (GameEventInfo* later : rows) {
            // Only rows waiting for this row or a later one must be untouched. With row 3 under
            // way, a row that needs 3 is still at Init, while one that needs 2 may have started.
            if (later->GameEventID() > e->GameEventID() &&
                later->configInfo().UnlockGameEventID >= e->GameEventID()) {
                ASSERT_EQ(later->Progress(), GameEventProgress::Init)
                    << "row " << later->GameEventID();
            }
        }
        // A row without a marker ends the walk without failing it; the minimum of five finished
        // steps decides later.
        if (MarkerOf(e) == nullptr) {
            stoppedAt = e->GameEventName() + " (no marker)";
            break;
        }
        // The counter runs on through the whole test, so the difference gives this step's share.
        const int movesBefore = camera.moves;
        const bool done = FollowStep(*e, 60.0);
        const int moves = camera.moves - movesBefore;
        EXPECT_LE(moves, 1) << "one camera request a step";
        if (Resumed(*e)) {
            EXPECT_EQ(moves, 0) << "a step not started in this run moves no camera";
        }
        if (!done) {
            stoppedAt = e->GameEventName() + " (not finished, player " +
                        std::to_string(DistanceToArrowPlace(*e)) + " from the arrow's place)";
            break;
        }
        ++finished;
        // One frame for the marker to be hidden after its step has finished.
        salon.Step();
        EXPECT_EQ(MarkerOf(e), nullptr) << "the marker goes with its step";
    }
    log.Stop();
    EXPECT_GE(finished, 5) << "from the starting pile through the door and the first stations to "
                              "the cashier desk";
    RecordProperty("StepsFinished", finished);
    RecordProperty("StoppedAt", stoppedAt);
    std::cout << "guide chain: " << finished << " steps finished, stopped at "
              << (stoppedAt.empty() ? "the end" : stoppedAt) << "\n";

    // Every finish comes in row order, after its own start and never before its prerequisite.
    int lastFinished = 0;
    // Indexed by row id, which starts at 1, hence the extra element.
    std::vector<bool> started(rows.size() + 1, false);
    started[1] = true;  // the first row starts with the save
    for (const GuideLog::Entry& entry : log.entries) {
        if (entry.start) {
            started[entry.id] = true;
            const int prerequisite = World().GetGameEvent(entry.id)->configInfo().UnlockGameEventID;
            // The log is replayed in order. A start of row 4 with prerequisite 3 passes only if
            // the finish of row 3 was already read.
            EXPECT_LE(prerequisite, lastFinished) << "row " << entry.id << " started early";
            continue;
        }
        EXPECT_TRUE(started[entry.id]) << "row " << entry.id;
        // Finishes must read 1, 2, 3 and so on, which also rules out a row finishing twice.
        EXPECT_EQ(entry.id, lastFinished + 1) << "no row skipped";
        lastFinished = entry.id;
    }
    EXPECT_EQ(lastFinished, finished);
}

TEST_F(GuideChainTest, AfterARestartTheGuideResumesAtTheSameStepWithoutMovingTheCamera) {
    GameEventInfo* first = World().GetGameEvent(1);
    ASSERT_EQ(first->Progress(), GameEventProgress::Start);
    // Finished directly, without playing the step; only the second row matters here.
    first->FinishGameEvent();
    salon.Step(2);
    GameEventInfo* second = World().GetGameEvent(2);
    ASSERT_EQ(second->Progress(), GameEventProgress::Start);
    EXPECT_TRUE(second->CanMoveCamera());
    // Copied, because the event belongs to the run that the restart ends. The rows are looked up
    // again afterwards.
    const std::string name = second->GameEventName();

    salon.Restart();
    ASSERT_TRUE(salon.RunToBattle());
    // Called after the restart, so that the camera it wraps is the one in use in the new run.
    CountCameraMoves();
    EXPECT_EQ(World().GetGameEvent(1)->Progress(), GameEventProgress::Finish);
    GameEventInfo* resumed = World().GetGameEvent(2);
    ASSERT_EQ(resumed->Progress(), GameEventProgress::Start) << "the same step, still under way";
    EXPECT_EQ(resumed->GameEventName(), name);
    EXPECT_FALSE(resumed->CanMoveCamera());
    EXPECT_EQ(MarkerOf(World().GetGameEvent(1)), nullptr) << "no marker for a finished step";
    ASSERT_NE(MarkerOf(resumed), nullptr);
    for (GameEventInfo* e : World().AllGameEventList()) {
        if (e->GameEventID() > 2) {
            EXPECT_EQ(e->Progress(), GameEventProgress::Init) << "row " << e->GameEventID();
        }
    }
    // Three seconds at 60 frames a second, so that a delayed camera request would show up as well.
    salon.Step(180);
    EXPECT_EQ(camera.moves, 0);
}

}  // namespace
