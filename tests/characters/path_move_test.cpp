/*
 * Walks path movers through small scenes at a fixed 1/60 second a frame and checks where they end
 * up. A test places walls, scans the walkable ground, takes a mover from the reference pool, then
 * alternates SetDestination with FrameLoop::RunFrame until the arrival callback fires. The
 * agent-driven mover travels while the frame runs, whereas the straight-line mover steps inside
 * SetDestination itself, using the last frame's time. Pathfinder, frame hooks, clock and pool are
 * shared state reached through static calls, so the fixture's destructor releases the movers first
 * and then clears the scene, the graph and the hooks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "characters/movement/a_star_path_move.h"
#include "characters/movement/line_path_move.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/nav/nav_floor.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/path_follower.h"
#include "engine/nav/pathfinder.h"
#include "engine/nav/seeker.h"
#include "engine/object_fixture.h"
#include "engine/physics/box_collider.h"
#include "framework/core/pool/reference_pool.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using PathMove::AStarPathMove;
using PathMove::LinePathMove;

// Together these give a step of 6 / 60 = 0.1 units a frame, which the distance bounds below are
// built on.
constexpr float kSpeed = 6.0f;
constexpr float kDt = 1.0f / 60.0f;

// Matches on a part of the type name, so a caller need not know how the pool spells it in full,
// and returns the count of the first match. A type without a record counts as 0.
int UsingCount(const char* typeName) {
    for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos())
        if (info.TypeName().find(typeName) != std::string::npos) return info.UsingReferenceCount();
    return 0;
}

// A 40 x 20 floor with its corner at the origin, and walkers on it.
class PathMoveTest : public engine::ObjectTest {
protected:
    PathMoveTest() {
        // With a fixed frame time a frame count converts directly to time and distance: 60 frames
        // are one second, or 6 units at kSpeed.
        engine::Time::FixedFrameDelta(kDt);
        GameObject* floor = GameObject::Create("floor");
        // The position is the centre of the floor, so half of 40 x 20 on each side gives x from 0
        // to 40 and z from 0 to 20.
        floor->GetTransform()->Position({20, 0, 10});
        floor->AddComponent<engine::NavFloor>()->Size({40, 0, 20});
    }
    ~PathMoveTest() override {
        // Movers go back while the scene still exists, because a release reaches into the agent to
        // stop it. Some tests have destroyed a walker's object by now, so a release also has to
        // cope with a root that is gone.
        for (PathMove::BasePathMove* m : movers) Loomkit::ReferencePool::Release(m);
        scene.reset();
        engine::Pathfinder::Clear();
        engine::FrameLoop::ClearHooks();
    }
    // Here `at` is the centre of the box, so a wall at x = 20 with width 6 covers x from 17 to 23.
    GameObject* Wall(Vector3 at, Vector3 size) {
        GameObject* wall = GameObject::Create("wall");
        wall->GetTransform()->Position(at);
        wall->AddComponent<engine::BoxCollider>()->Size(size);
        wall->AddComponent<engine::NavObstacle>();
        return wall;
    }
    // The pool owns the mover; `movers` only remembers it for the release in the destructor.
    // SetupAgent has to run before Create, which throws for a root without a PathFollower.
    AStarPathMove& Walker(Vector3 at) {
        GameObject* o = GameObject::Create("walker");
        o->GetTransform()->Position(at);
        AStarPathMove::SetupAgent(*o);
        movers.push_back(AStarPathMove::Create(o->GetTransform()));
        return *static_cast<AStarPathMove*>(movers.back());
    }
    // Calls SetDestination once a frame, as a walking state does, until the first arrival;
    // returns the frames walked (-1 at the limit). `each` runs after every frame.
    int WalkTo(PathMove::BasePathMove& mover, Vector3 destination, float distance = 0.0f,
               int limit = 900, const std::function<void()>& each = {}) {
        // The destination is asked for before the frame runs, so a result of 0 means the arrival
        // was reported without a step. Callers check for more than 0, which rejects both that case
        // and the -1 of a walk that never ends. The default limit is about 15 seconds, or 90 units
        // at kSpeed.
        for (int frame = 0; frame <= limit; ++frame) {
            bool arrived = false;
            mover.SetDestination(
                destination, kSpeed, [&] { arrived = true; }, distance);
            if (arrived) return frame;
            engine::FrameLoop::RunFrame(platform);
            if (each) each();
        }
        return -1;
    }
    static Vector3 Nearest(Vector3 p) {
        Vector3 nearest;
        // EXPECT is needed here because the ASSERT macros only work in functions that return void.
        EXPECT_TRUE(engine::Pathfinder::GetNearest(p, nearest));
        return nearest;
    }
    // Height is left out, so a goal below the floor can still be compared with a walker standing
    // on it.
    static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    engine::NullPlatform platform;
    std::vector<PathMove::BasePathMove*> movers;
};

// Bounds the arrival from both sides: a report that comes too early fails as surely as one that
// comes too late.
TEST_F(PathMoveTest, ArrivalIsReportedAtTheAskedDistanceOnTheStraightWay) {
    engine::Pathfinder::Scan();
    struct Case {
        float distance;
        float nearestArrival;   // lower bound of the distance left at the first report
        float farthestArrival;  // upper bound
    };
    // The first report can overshoot the asked distance by at most one step. For distance 3 the
    // walker was still more than 3 away a frame earlier, so it now has between 2.9 and 3 left,
    // with 1e-3 for rounding.
    for (const Case c : {Case{0.0f, 0.0f, 0.2f}, Case{3.0f, 3.0f - kSpeed * kDt - 1e-3f, 3.0f},
                         Case{10.0f, 10.0f - kSpeed * kDt - 1e-3f, 10.0f}}) {
        AStarPathMove& mover = Walker({5, 0, 10});
        const Vector3 goal{30, 0, 10};
        const int frames = WalkTo(mover, goal, c.distance);
        ASSERT_GT(frames, 0) << "distance " << c.distance;
        const float left = Flat(mover.Root()->Position(), goal);
        EXPECT_GE(left, c.nearestArrival) << "distance " << c.distance;
        EXPECT_LE(left, c.farthestArrival) << "distance " << c.distance;
        const float walked = 25.0f - left;
        // For distance 3 about 22 of the 25 units are walked, which takes 22 / 6 * 60 = 220
        // frames; two frames of slack cover starting and stopping.
        EXPECT_NEAR(static_cast<float>(frames), walked / kSpeed * 60.0f, 2.0f)
            << "walked at the given speed, distance " << c.distance;
        // Only the object goes here, so that the next case walks alone. The mover stays in
        // `movers` until the fixture releases it.
        engine::Object::DestroyImmediate(mover.Root()->GetGameObject());
    }
}

// The callback belongs to the call and not to the walk: a state that keeps asking for the place it
// stands on must hear of the arrival each time.
TEST_F(PathMoveTest, ArrivalRepeatsOnEveryCallWhileTheWalkerStandsThere) {
    engine::Pathfinder::Scan();
    AStarPathMove& mover = Walker({5, 0, 10});
    ASSERT_GT(WalkTo(mover, {12, 0, 10}), 0);
    int reports = 0;
    for (int frame = 0; frame < 5; ++frame) {
        mover.SetDestination(
            {12, 0, 10}, kSpeed, [&] { ++reports; }, 0);
        engine::FrameLoop::RunFrame(platform);
    }
    EXPECT_EQ(reports, 5);
}

// After an arrival the agent still says it reached the end of its path. That answer concerns the
// old destination, and a mover that trusted it would report the new one in frame 0, which the
// check for more than 0 catches.
TEST_F(PathMoveTest, ANewDestinationAfterAnArrivalIsWalkedToBeforeItIsReported) {
    engine::Pathfinder::Scan();
    AStarPathMove& mover = Walker({5, 0, 10});
    for (const float distance : {0.0f, 2.0f}) {
        ASSERT_GT(WalkTo(mover, mover.Root()->Position() + Vector3{7, 0, 0}), 0);
        // The state that takes over asks for the next place a frame later, when the agent has
        // finished the old path.
        engine::FrameLoop::RunFrame(platform);
        ASSERT_TRUE(mover.ai()->ReachedEndOfPath());
        const Vector3 next = mover.Root()->Position() + Vector3{8, 0, 0};
        ASSERT_GT(WalkTo(mover, next, distance), 0) << "distance " << distance;
        EXPECT_LT(Flat(mover.Root()->Position(), next), distance + 0.2f) << "distance " << distance;
    }
}

// The wall covers z from 0 to 16, so the way leads through the gap beyond it. Asking for a new
// path on each call would leave the agent waiting for results instead of walking.
TEST_F(PathMoveTest, TheSameDestinationEveryFrameKeepsThePathItHas) {
    Wall({20, 2, 8}, {2, 4, 16});
    engine::Pathfinder::Scan();
    AStarPathMove& mover = Walker({5, 0, 5});
    engine::PathFollower& agent = *mover.ai();
    // Two destinations off the walkable ground that snap to one point ask for one path.
    const Vector3 goals[] = {{35, 0, -3}, {35, 0, -4}};
    float remaining = 1e9f;
    int frames = 0;
    bool arrived = false;
    for (; frames < 900 && !arrived; ++frames) {
        mover.SetDestination(
            goals[frames % 2], kSpeed, [&] { arrived = true; }, 0);
        // The first call is left out because it is the one that has to request the path.
        if (frames > 0 && !arrived) {
            ASSERT_FALSE(agent.PathPending()) << "frame " << frames << " asked for a new path";
            const float now = agent.RemainingDistance();
            // The distance must shrink strictly from frame to frame, so standing still for one
            // frame or turning back also fails.
            ASSERT_LT(now, remaining) << "frame " << frames;
            remaining = now;
        }
        engine::FrameLoop::RunFrame(platform);
    }
    ASSERT_TRUE(arrived);
    EXPECT_LT(Flat(mover.Root()->Position(), Nearest(goals[0])), 0.2f);
}

// Thirty frames cover about 3 of the 25 units, so the stop comes in the middle of the walk and not
// after an arrival.
TEST_F(PathMoveTest, StopWalkHoldsTheWalkerUntilTheNextDestination) {
    engine::Pathfinder::Scan();
    AStarPathMove& mover = Walker({5, 0, 10});
    const Vector3 goal{30, 0, 10};
    for (int i = 0; i < 30; ++i) {
        mover.SetDestination(goal, kSpeed, {}, 0);
        engine::FrameLoop::RunFrame(platform);
    }
    EXPECT_NEAR(mover.Speed(), kSpeed, 1e-3f);
    mover.StopWalk();
    const Vector3 held = mover.Root()->Position();
    // No destination is asked for during these frames; an agent that kept its path would walk on
    // by itself.
    for (int i = 0; i < 30; ++i) engine::FrameLoop::RunFrame(platform);
    EXPECT_EQ(mover.Root()->Position(), held);
    EXPECT_EQ(mover.Speed(), 0.0f);
    EXPECT_FALSE(mover.ai()->HasPath());
    ASSERT_GT(WalkTo(mover, goal), 0) << "walks again after the stop";
    EXPECT_LT(Flat(mover.Root()->Position(), goal), 0.2f);
}

// The agent has to take over the new position and drop its path, which was planned from the old
// place.
TEST_F(PathMoveTest, TeleportMovesTheAgentWithTheTransform) {
    engine::Pathfinder::Scan();
    AStarPathMove& mover = Walker({5, 0, 10});
    const Vector3 goal{30, 0, 10};
    for (int i = 0; i < 20; ++i) {
        mover.SetDestination(goal, kSpeed, {}, 0);
        engine::FrameLoop::RunFrame(platform);
    }
    // A scripted move put the character elsewhere; Teleport tells the agent.
    const Vector3 jumped{20, 0, 4};
    mover.Teleport(jumped);
    EXPECT_EQ(mover.Root()->Position(), jumped);
    EXPECT_FALSE(mover.ai()->HasPath());
    mover.SetDestination(goal, kSpeed, {}, 0);
    engine::FrameLoop::RunFrame(platform);
    // After one frame the walker may be at most one step from {20, 0, 4}. An agent still working
    // from its old place near x = 7 would pull it back by about 14 units.
    EXPECT_LE(Vector3::Distance(mover.Root()->Position(), jumped), kSpeed * kDt + 1e-3f)
        << "walks on from where it was put";
    ASSERT_GT(WalkTo(mover, goal), 0);
    EXPECT_LT(Flat(mover.Root()->Position(), goal), 0.2f);
}

// The expected point comes from the Pathfinder itself, so the test holds whatever margin the graph
// keeps from edges and walls.
TEST_F(PathMoveTest, DestinationOffTheWalkableGroundSnapsToTheNearestWalkablePoint) {
    Wall({20, 1, 10}, {6, 2, 6});
    engine::Pathfinder::Scan();
    struct Case {
        const char* name;
        Vector3 goal;
    };
    for (const Case c :
         {Case{"beyond the floor", {60, 0, 10}}, Case{"inside a station", {19, 0, 10}},
          Case{"below the floor", {8, -5, 15}}}) {
        AStarPathMove& mover = Walker({5, 0, 10});
        const Vector3 nearest = Nearest(c.goal);
        ASSERT_GT(WalkTo(mover, c.goal), 0) << c.name;
        EXPECT_LT(Flat(mover.Root()->Position(), nearest), 0.2f) << c.name;
        // Put within 0.1 of that point, the walker arrives in the same call without a step.
        const Vector3 close = nearest + Vector3{0.05f, 0, 0};
        // The offset of 0.05 is less than one step, so a mover that walked here would change the
        // position compared below.
        mover.Teleport(close);
        bool arrived = false;
        mover.SetDestination(
            c.goal, kSpeed, [&] { arrived = true; }, 0);
        EXPECT_TRUE(arrived) << c.name;
        EXPECT_EQ(mover.Root()->Position(), close) << c.name;
        engine::Object::DestroyImmediate(mover.Root()->GetGameObject());
    }
}

// Asks for the same destination before and after the ground changes. A snapped point remembered
// from the first walk would be stale, and the second walk would report its arrival at once.
TEST_F(PathMoveTest, ADestinationIsSnappedAgainWhenTheWalkableGroundChanges) {
    GameObject* station = Wall({20, 1, 10}, {6, 2, 6});
    engine::Pathfinder::Scan();
    AStarPathMove& mover = Walker({5, 0, 10});
    const Vector3 inside{19, 0, 10};
    ASSERT_GT(WalkTo(mover, inside), 0);
    EXPECT_LT(mover.Root()->Position().x, 17.0f) << "held outside the station";
    // There is no new Scan after this, so switching the obstacle off has to be enough to open the
    // ground.
    station->SetActive(false);
    ASSERT_GT(WalkTo(mover, inside), 0);
    EXPECT_LT(Flat(mover.Root()->Position(), inside), 0.2f) << "walks in once it is gone";
}

TEST_F(PathMoveTest, AWalkAroundASolidStationNeverEntersIt) {
    const Vector3 center{20, 2, 10};
    const Vector3 half{2, 2, 6};
    Wall(center, half * 2.0f);
    engine::Pathfinder::Scan();
    AStarPathMove& mover = Walker({8, 0, 9});
    float closest = 1e9f;
    const int frames = WalkTo(mover, {32, 0, 11}, 0, 900, [&] {
        const Vector3 p = mover.Root()->Position();
        // Each value is the distance outside the box along one axis, negative within its span. The
        // larger one is positive exactly when the point is outside: at (17, 9) they are 1 and -5,
        // giving 1, while at (19, 10) they are -1 and -6, giving -1.
        const float outX = std::abs(p.x - center.x) - half.x;
        const float outZ = std::abs(p.z - center.z) - half.z;
        closest = std::min(closest, std::max(outX, outZ));
    });
    ASSERT_GT(frames, 0);
    EXPECT_GT(closest, 0.0f) << "stepped into the station";
}

// Dirties a mover with a mask, a path and a root, then checks that the release resets what the
// next user would otherwise inherit.
TEST_F(PathMoveTest, MoversComeFromThePoolAndGoBackClean) {
    engine::Pathfinder::Scan();
    // The pool is shared by the tests in this process, so the counts are compared with this
    // starting value and not with 0.
    const int before = UsingCount("AStarPathMove");
    AStarPathMove& mover = Walker({5, 0, 10});
    EXPECT_EQ(UsingCount("AStarPathMove"), before + 1);
    engine::PathFollower* agent = mover.ai();
    mover.SetGraphMask(0);
    mover.SetDestination({30, 0, 10}, kSpeed, {}, 0);
    engine::FrameLoop::RunFrame(platform);
    // Taken off the list first, or the destructor would release the same mover a second time.
    movers.clear();
    Loomkit::ReferencePool::Release(&mover);
    EXPECT_EQ(UsingCount("AStarPathMove"), before);
    EXPECT_FALSE(agent->CanMove()) << "released movers stop their agent";
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(mover.Root(), nullptr);
    EXPECT_EQ(mover.ai(), nullptr);
    EXPECT_EQ(mover.nnConstraint().graphMask, -1);

    GameObject* bare = GameObject::Create("bare");
    try {
        AStarPathMove::Create(bare->GetTransform());
        FAIL() << "a root without a path follower is refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'bare' has no PathFollower"), std::string::npos);
    }
    // Create has taken a mover from the pool by the time it refuses a root, or takes none at all;
    // either way the count below must not grow.
    EXPECT_THROW(AStarPathMove::Create(nullptr), std::invalid_argument);
    EXPECT_EQ(UsingCount("AStarPathMove"), before) << "refused movers go back to the pool";
}

// With no graph to search there is nothing to snap to, and the mover has to fall back to the given
// point instead of failing.
TEST_F(PathMoveTest, AGraphMaskWithoutTheGraphLeavesDestinationsAsGiven) {
    engine::Pathfinder::Scan();
    AStarPathMove& mover = Walker({5, 0, 10});
    // ~1 clears bit 0 and sets the other bits, which rules out the scanned floor.
    mover.SetGraphMask(~1);
    EXPECT_EQ(mover.graphMask(), ~1);
    const Vector3 offFloor{5.05f, 0, -2};
    mover.Teleport(offFloor);
    bool arrived = false;
    mover.SetDestination(
        offFloor, kSpeed, [&] { arrived = true; }, 0);
    EXPECT_TRUE(arrived) << "the point itself, not the floor's edge two units away";
}

TEST_F(PathMoveTest, SetupAgentAddsTheNavigationComponentsOnce) {
    GameObject* o = GameObject::Create("character");
    AStarPathMove::SetupAgent(*o);
    AStarPathMove::SetupAgent(*o);
    EXPECT_EQ(o->GetComponents<engine::PathFollower>().size(), 1u);
    ASSERT_EQ(o->GetComponents<engine::Seeker>().size(), 1u);
    EXPECT_EQ(o->GetComponent<engine::Seeker>()->TagPenalties().Penalty(2), 5000);
}

// The straight-line mover, stepped on the last frame's time.
class LinePathMoveTest : public PathMoveTest {
protected:
    // No SetupAgent here: the straight-line mover works on the bare transform, without a
    // PathFollower.
    LinePathMove& Line(Vector3 at) {
        GameObject* o = GameObject::Create("liner");
        o->GetTransform()->Position(at);
        movers.push_back(LinePathMove::Create(o->GetTransform()));
        return *static_cast<LinePathMove*>(movers.back());
    }
};

TEST_F(LinePathMoveTest, StepsAtSpeedAndLandsExactlyOnTheEnd) {
    // One frame has to run first, since the mover takes its step from the last frame's time and no
    // frame runs after SetDestination.
    engine::FrameLoop::RunFrame(platform);
    struct Case {
        const char* name;
        Vector3 from;
        float distance;
        bool arrives;  // reported without a step
        Vector3 after;
    };
    const float step = kSpeed * kDt;
    const Vector3 end{10, 0, 0};
    for (const Case c : {
             // The step is 0.1. From 9.95 it is cut short to land on 10 exactly, yet the arrival
             // is not reported in that call; from 9.995 the rest is under 0.01, so it is reported
             // and the position stays as it was.
             Case{"far", {0, 0, 0}, 0, false, {step, 0, 0}},
             Case{"within a step", {10 - step / 2, 0, 0}, 0, false, end},
             Case{"closer than 0.01", {10 - 0.005f, 0, 0}, 0, true, {10 - 0.005f, 0, 0}},
             Case{"inside the asked distance", {8, 0, 0}, 3, true, {8, 0, 0}},
             Case{"outside the asked distance", {0, 0, 0}, 3, false, {step, 0, 0}},
             Case{"height counts", {10, 3, 0}, 0, false, {10, 3 - step, 0}},
         }) {
        LinePathMove& mover = Line(c.from);
        bool arrived = false;
        mover.SetDestination(
            end, kSpeed, [&] { arrived = true; }, c.distance);
        EXPECT_EQ(arrived, c.arrives) << c.name;
        EXPECT_LT(Vector3::Distance(mover.Root()->Position(), c.after), 1e-5f) << c.name;
        EXPECT_EQ(mover.Speed(), c.arrives ? 0.0f : kSpeed) << c.name;
    }
}

TEST_F(LinePathMoveTest, TurnsTowardTheWayOnlyWhileTimeRuns) {
    LinePathMove& mover = Line({0, 0, 0});
    engine::FrameLoop::RunFrame(platform);
    // Facing +z and walking toward +x, one call turns dt x 5 of the way.
    mover.SetDestination({10, 0, 0}, kSpeed, {}, 0);
    const float yaw = mover.Root()->EulerAngles().y;
    // The turn is 90 / 60 * 5 = 7.5 degrees for one call.
    EXPECT_NEAR(yaw, 90.0f * kDt * 5.0f, 0.5f);

    engine::Time::TimeScale(0);
    // The new time scale only shows in the frame time once a frame has run.
    engine::FrameLoop::RunFrame(platform);
    const Vector3 held = mover.Root()->Position();
    mover.SetDestination({10, 0, 0}, kSpeed, {}, 0);
    EXPECT_NEAR(mover.Root()->EulerAngles().y, yaw, 1e-4f) << "no turn without time";
    EXPECT_EQ(mover.Root()->Position(), held);
    // The time scale is static state that the PathMoveTest destructor does not put back.
    engine::Time::TimeScale(1);

    mover.StopWalk();
    EXPECT_EQ(mover.Speed(), 0.0f);
}

}  // namespace
