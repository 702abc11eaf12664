/*
 * Walks agents over a scanned floor frame by frame and checks where, when and by which way they
 * arrive. Tests place walls, regions and walkers, scan the Pathfinder, then give a destination and
 * run frames; the path is found during a frame or at once by SearchPath. The fixture fixes the
 * frame time at 1/60 s, so at 10 units a second frame counts can be turned into distances. The
 * scan result and the frame hooks are static, so the fixture clears them after each test.
 */
#include "engine/nav/path_follower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_floor.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_penalty_region.h"
#include "engine/nav/pathfinder.h"
#include "engine/nav/seeker.h"
#include "engine/object_fixture.h"
#include "engine/physics/box_collider.h"

namespace engine {
namespace {

// It adds nothing to Behaviour; a test needs some component on which to start the scan routine.
class Host : public Behaviour {};

class PathFollowerTest : public ObjectTest {
protected:
    PathFollowerTest() {
        Time::FixedFrameDelta(1.0f / 60.0f);
        GameObject* floor = GameObject::Create("floor");
        // The floor is centred here, so it covers x 0 to 40 and z 0 to 20.
        floor->GetTransform()->Position({20, 0, 10});
        floor->AddComponent<NavFloor>()->Size({40, 0, 20});
    }
    ~PathFollowerTest() override {
        // The scene belongs to the base class and would otherwise be destroyed after this body,
        // with its objects going only once the Pathfinder and the hooks had been cleared.
        scene.reset();
        Pathfinder::Clear();
        FrameLoop::ClearHooks();
    }
    GameObject* Wall(Vector3 at, Vector3 size) {
        GameObject* wall = GameObject::Create("wall");
        wall->GetTransform()->Position(at);
        // The obstacle is given no size of its own, so the collider is added and sized before it.
        wall->AddComponent<BoxCollider>()->Size(size);
        wall->AddComponent<NavObstacle>();
        return wall;
    }
    PathFollower* Walker(Vector3 at) {
        GameObject* o = GameObject::Create("walker");
        o->GetTransform()->Position(at);
        // Every walker finds tag 2 dear, which matters only where a region sets that tag.
        o->AddComponent<Seeker>()->TagPenalties().Penalty(2, 5000);
        return o->AddComponent<PathFollower>();
    }
    // Frames until the walker reports arrival (or the limit).
    int WalkTo(PathFollower& walker, Vector3 destination, int limit = 600) {
        walker.Destination(destination);
        for (int frame = 1; frame <= limit; ++frame) {
            FrameLoop::RunFrame(platform);
            if (walker.ReachedDestination()) return frame;
        }
        return -1;
    }
    NullPlatform platform;
};

TEST_F(PathFollowerTest, ScanOverFramesThenWalkAroundTheWallAtMaxSpeed) {
    Wall({20, 2, 8}, {2, 4, 16});
    PathFollower* walker = Walker({5, 0, 5});
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    host->StartRoutine(Pathfinder::ScanRoutine(2));
    int frames = 0;
    // The limit of 100 keeps a scan that never finishes from hanging the test; the assertion after
    // the loop then reports it.
    while (!Pathfinder::IsScanned() && frames < 100) {
        FrameLoop::RunFrame(platform);
        ++frames;
    }
    EXPECT_GT(frames, 2) << "the scan is spread over frames";
    ASSERT_TRUE(Pathfinder::IsScanned());

    walker->Destination({35, 0, 5});
    FrameLoop::RunFrame(platform);
    // One frame has already moved the walker 10/60 of a unit, so that is added back to get the
    // full length of the path.
    const float length = walker->RemainingDistance() + 10.0f / 60.0f;
    EXPECT_NEAR(walker->Velocity().Magnitude(), 10.0f, 1e-3f);
    const int frames2 = WalkTo(*walker, {35, 0, 5});
    ASSERT_GT(frames2, 0);
    // The extra 1 is the frame run before WalkTo. A path of 39 units, for example, takes 39 / 10 *
    // 60 = 234 frames.
    EXPECT_NEAR(static_cast<float>(frames2 + 1), length / 10.0f * 60.0f, 1.5f)
        << "10 units a second along the path";
    EXPECT_LT(Vector3::Distance(walker->GetTransform()->Position(), {35, 0, 5}), 0.1f);
    EXPECT_GT(length, 2 * std::hypot(15.0f, 12.0f)) << "went round the wall";
    EXPECT_EQ(walker->RemainingDistance(), 0.0f);
}

TEST_F(PathFollowerTest, DestinationInsideAnObstacleEndsAtItsNearestWalkablePoint) {
    Wall({20, 1, 10}, {6, 2, 6});
    PathFollower* walker = Walker({5, 0, 10});
    Pathfinder::Scan();
    Vector3 nearest;
    // The box covers x 17 to 23 and z 7 to 13, and x 19 is closest to its low x side, so the
    // nearest walkable point must lie below x 17.
    ASSERT_TRUE(Pathfinder::GetNearest({19, 0, 10}, nearest));
    ASSERT_GT(WalkTo(*walker, {19, 0, 10}), 0);
    EXPECT_LT(Vector3::Distance(walker->GetTransform()->Position(), nearest), 0.1f);
    EXPECT_LT(nearest.x, 20 - 3);
}

TEST_F(PathFollowerTest, DisablingAnObstacleAfterTheScanOpensTheWayForWalkers) {
    GameObject* wall = Wall({20, 2, 10}, {2, 4, 30});
    PathFollower* walker = Walker({5, 0, 10});
    Pathfinder::Scan();
    // In 200 frames a walker can cover 33 units, more than the 30 to the destination, so -1 means
    // it was blocked and not just short of time.
    EXPECT_EQ(WalkTo(*walker, {35, 0, 10}, 200), -1) << "cut off by the wall";
    // No new scan follows: switching the object off must be enough for the next search to find the
    // way open.
    wall->SetActive(false);
    ASSERT_GT(WalkTo(*walker, {35, 0, 10}), 0);
    EXPECT_LT(Vector3::Distance(walker->GetTransform()->Position(), {35, 0, 10}), 0.1f);
}

TEST_F(PathFollowerTest, PenaltyRegionAndTagSteerTheSeekerAround) {
    struct Case {
        int penalty;
        int tag;
        bool expectAround;
    };
    // The first case is the control, with no extra cost. The second puts the price on the region,
    // and the third leaves the region free and relies on the walker's own penalty for tag 2.
    for (const Case c : {Case{0, -1, false}, Case{5000, -1, true}, Case{0, 2, true}}) {
        GameObject* station = GameObject::Create("station");
        station->GetTransform()->Position({20, 0, 10});
        auto* region = station->AddComponent<NavPenaltyRegion>();
        // The points are relative to the station, so the region covers x 17 to 23 and z 7 to 13,
        // right across the straight way.
        region->Points({{3, 0, 3}, {3, 0, -3}, {-3, 0, -3}, {-3, 0, 3}});
        region->Penalty(c.penalty);
        region->Tag(c.tag);
        region->Apply();
        Pathfinder::Scan();
        PathFollower* walker = Walker({5, 0, 10});
        walker->Destination({35, 0, 10});
        // The search runs at once, so the path can be read without running a frame.
        walker->SearchPath();
        bool crosses = false;
        for (const Vector3& corner : walker->Path())
            crosses |= std::abs(corner.z - 10) < 0.5f && corner.x > 16 && corner.x < 24;
        // A straight path has just its two ends and no corner near the region, so the corner test
        // alone would pass it as a way around; the size check rules it out.
        const bool around = walker->Path().size() > 2 && !crosses;
        EXPECT_EQ(around, c.expectAround) << "penalty " << c.penalty << " tag " << c.tag;
        // The station goes immediately, so its region does not weigh on the next case.
        Object::DestroyImmediate(station);
        Object::DestroyImmediate(walker->GetGameObject());
    }
}

TEST_F(PathFollowerTest, TeleportClearsThePathAndCanMoveHolds) {
    PathFollower* walker = Walker({5, 0, 10});
    Pathfinder::Scan();
    walker->Destination({35, 0, 10});
    FrameLoop::RunFrame(platform);
    ASSERT_TRUE(walker->HasPath());
    walker->CanMove(false);
    const Vector3 held = walker->GetTransform()->Position();
    FrameLoop::RunFrame(platform);
    EXPECT_EQ(walker->GetTransform()->Position(), held);
    // The speed drops to zero along with the movement, although the path is still held.
    EXPECT_EQ(walker->Velocity(), Vector3::zero());
    walker->Teleport({30, 0, 10});
    EXPECT_FALSE(walker->HasPath());
    EXPECT_EQ(walker->GetTransform()->Position(), Vector3(30, 0, 10));
    walker->CanMove(true);
    ASSERT_GT(WalkTo(*walker, {35, 0, 10}), 0);
    EXPECT_LT(Vector3::Distance(walker->GetTransform()->Position(), {35, 0, 10}), 0.1f);
}

TEST_F(PathFollowerTest, ANewDestinationIsNeitherReachedNorNearUntilItsPathIsFound) {
    PathFollower* walker = Walker({5, 0, 10});
    Pathfinder::Scan();
    ASSERT_GT(WalkTo(*walker, {10, 0, 10}), 0);
    EXPECT_EQ(walker->RemainingDistance(), 0.0f);
    walker->Destination({30, 0, 10});
    EXPECT_TRUE(walker->PathPending());
    EXPECT_FALSE(walker->ReachedDestination()) << "the old path's end is not the new place";
    // Infinity keeps a check such as "closer than 1" false while the new path is pending; the old
    // path's 0 would make it true.
    EXPECT_EQ(walker->RemainingDistance(), std::numeric_limits<float>::infinity());
    FrameLoop::RunFrame(platform);
    EXPECT_FALSE(walker->PathPending());
    // The frame both finds the path and walks its first step, so 20 units are already shorter by
    // 10/60.
    EXPECT_NEAR(walker->RemainingDistance(), 20.0f - 10.0f / 60.0f, 1e-3f);
    walker->ClearPath();
    walker->CanMove(false);
    // Having no path also reads as infinitely far and not as arrived.
    EXPECT_EQ(walker->RemainingDistance(), std::numeric_limits<float>::infinity());
}

TEST_F(PathFollowerTest, NearestPointQueriesAnswerOnlyFromTheGraphsOfTheMask) {
    Pathfinder::Scan();
    Vector3 nearest;
    // The scanned graph answers to bit 0: -1 and 1 include that bit, while 0 and ~1 leave it out.
    // The point is 3 units off the floor, so an answer has to come from a nearest-point search.
    for (const int mask : {-1, 1, 0, ~1}) {
        const bool found = Pathfinder::GetNearest({5, 0, -3}, NavQueryConstraint{mask}, nearest);
        EXPECT_EQ(found, (mask & 1) != 0) << "mask " << mask;
    }
}

}  // namespace
}  // namespace engine
