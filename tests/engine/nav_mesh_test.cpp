/*
 * Builds small navigation meshes from floors, box obstacles and priced or tagged regions, then
 * judges them by the paths they return. A mesh is filled first, then built in one call or in
 * steps, then queried; later obstacle changes wait until a query takes them in. The helpers
 * measure a path in the x/z plane by its length, its distance from a rectangle and whether it
 * enters one. Built tiles are also kept in a cache that outlives a single mesh, so the reuse test
 * clears it before counting.
 */
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_tile_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

using engine::NavBox;
using engine::NavMesh;
using engine::NavTagPenalties;
using engine::Vector3;

namespace {

// Height is left out, so two points above each other are at distance 0.
float Distance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A path of no points or one point has length 0, as the loop starts at the second point.
float Length(const std::vector<Vector3>& path) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);
    return total;
}

// Whether any point of the path, sampled every 0.05, lies strictly inside the x/z rectangle.
bool Enters(const std::vector<Vector3>& path, float minX, float minZ, float maxX, float maxZ) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float d = Distance(path[i - 1], path[i]);
        // Adding 1 keeps steps at 1 or more, so two equal points do not lead to a division by zero
        // below, and the samples lie no more than about 0.05 apart.
        const int steps = static_cast<int>(d / 0.05f) + 1;
        for (int s = 0; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float x = path[i - 1].x + (path[i].x - path[i - 1].x) * t;
            const float z = path[i - 1].z + (path[i].z - path[i - 1].z) * t;
            // The comparison is strict, so a path that runs along the edge of the rectangle does
            // not count as inside.
            if (x > minX && x < maxX && z > minZ && z < maxZ) return true;
        }
    }
    return false;
}

// Smallest distance from the path, sampled every 0.05, to the x/z rectangle.
float Clearance(const std::vector<Vector3>& path, float minX, float minZ, float maxX, float maxZ) {
    // This is also the result for a path of fewer than two points, so a lower bound on clearance
    // passes for an empty path; callers check first that a path was found.
    float best = 1e9f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int steps = static_cast<int>(Distance(path[i - 1], path[i]) / 0.05f) + 1;
        for (int s = 0; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float x = path[i - 1].x + (path[i].x - path[i - 1].x) * t;
            const float z = path[i - 1].z + (path[i].z - path[i - 1].z) * t;
            // At most one of the two differences is positive: for a rectangle from x 19 to 21, a
            // point at 17.9 gives 1.1, and a point between the sides gives 0. A sample inside on
            // both axes therefore has clearance 0.
            const float dx = std::max({minX - x, 0.0f, x - maxX});
            const float dz = std::max({minZ - z, 0.0f, z - maxZ});
            best = std::min(best, std::hypot(dx, dz));
        }
    }
    return best;
}

// The corners run round the square in order, so consecutive points share a side and the outline
// does not cross itself.
std::vector<Vector3> Square(float cx, float cz, float half) {
    return {{cx + half, 0, cz + half},
            {cx + half, 0, cz - half},
            {cx - half, 0, cz - half},
            {cx - half, 0, cz + half}};
}

}  // namespace

TEST(NavMesh, PathGoesAroundAnObstacleThroughTheGap) {
    NavMesh mesh;
    mesh.AddFloor({0, 0, 0}, {40, 0, 20});
    mesh.AddObstacle({{20, 2, 8}, {2, 4, 16}});  // a wall from z 0 to 16, gap above
    mesh.Build();
    std::vector<Vector3> path;
    ASSERT_TRUE(mesh.FindPath({5, 0, 5}, {35, 0, 5}, {}, path));
    EXPECT_LT(Distance(path.back(), {35, 0, 5}), 0.1f);
    // The lower bound is the agent radius of 1.1 less 0.25 of slack, so 0.85 from the wall still
    // passes.
    EXPECT_GE(Clearance(path, 19, 0, 21, 16), 1.1f - 0.25f)
        << "path passes closer to the wall than the agent radius";
    for (const Vector3& corner : path)
        EXPECT_NEAR(corner.y, 0, 1e-4f) << "corners lie on the floor";
    // The straight line is 30 long. Climbing from (5, 5) to (20, 17), just past the wall's end,
    // and coming down again takes 2 * 19.2 = 38.4, so a longer path must have gone through the
    // gap.
    EXPECT_GT(Length(path), 2 * std::hypot(15.0f, 12.0f));
}

TEST(NavMesh, PenaltyRegionIsAvoidedOnlyWhenACheapWayAroundExists) {
    struct Case {
        const char* name;
        float regionHalfZ;  // half depth of the region across the corridor
        bool expectAvoided;
    };
    const Case cases[] = {
        {"narrow footprint, way around", 5, true},
        {"footprint across the whole corridor", 30, false},
    };
    for (const Case& c : cases) {
        NavMesh mesh;
        mesh.AddFloor({0, 0, 0}, {60, 0, 30});
        // The corridor runs from z 0 to 30. A half depth of 5 covers z 10 to 20 and leaves ground
        // on both sides, while 30 covers z -15 to 45 and leaves none.
        const std::vector<Vector3> region = {{35, 0, 15 + c.regionHalfZ},
                                             {35, 0, 15 - c.regionHalfZ},
                                             {25, 0, 15 - c.regionHalfZ},
                                             {25, 0, 15 + c.regionHalfZ}};
        mesh.AddRegion(region, 5000);
        mesh.Build();
        std::vector<Vector3> path;
        // A penalty makes ground dear but does not close it, so a path must be found even when the
        // region spans the corridor.
        ASSERT_TRUE(mesh.FindPath({10, 0, 15}, {50, 0, 15}, {}, path)) << c.name;
        EXPECT_LT(Distance(path.back(), {50, 0, 15}), 0.1f) << c.name;
        const float shrink = 0.3f;  // cell rounding at the footprint edge
        EXPECT_EQ(!Enters(path, 25 + shrink, 15 - c.regionHalfZ + shrink, 35 - shrink,
                          15 + c.regionHalfZ - shrink),
                  c.expectAvoided)
            << c.name;
    }
}

TEST(NavMesh, TagPenaltyOfTheAgentSteersAroundTaggedGround) {
    struct Case {
        int tagTwoPenalty;
        bool expectAvoided;
    };
    for (const Case c : {Case{0, false}, Case{5000, true}}) {
        NavMesh mesh;
        mesh.AddFloor({0, 0, 0}, {60, 0, 30});
        // The region costs nothing by itself and only marks the ground with tag 2; the price comes
        // from the penalties handed to the query.
        mesh.AddRegion(Square(30, 15, 5), 0, 2);
        mesh.Build();
        NavTagPenalties penalties;
        penalties.Penalty(2, c.tagTwoPenalty);
        std::vector<Vector3> path;
        ASSERT_TRUE(mesh.FindPath({10, 0, 15}, {50, 0, 15}, penalties, path));
        // The rectangle is the region, x 25 to 35 and z 10 to 20, drawn in by 0.3 on each side to
        // allow for cells at its edge.
        EXPECT_EQ(!Enters(path, 25.3f, 10.3f, 34.7f, 19.7f), c.expectAvoided)
            << "tag-2 penalty " << c.tagTwoPenalty;
    }
}

TEST(NavMesh, NearestPointOfADestinationInsideAnObstacleIsJustOutsideIt) {
    NavMesh mesh;
    mesh.AddFloor({0, 0, 0}, {40, 0, 40});
    mesh.AddObstacle({{20, 1, 20}, {6, 2, 6}});
    mesh.Build();
    Vector3 nearest;
    // The point lies 0.5 off the centre towards higher z, so one side of the box is nearer than
    // the other three.
    ASSERT_TRUE(mesh.NearestPoint({20, 0, 20.5f}, nearest));
    // The larger of the two axis offsets tells how far out of a square a point is: the box's half
    // size of 3 plus the radius of 1.1 puts its grown edge at 4.1, and 4.05 to 4.5 is accepted.
    const float fromCentre = std::max(std::abs(nearest.x - 20), std::abs(nearest.z - 20));
    EXPECT_GE(fromCentre, 3 + 1.1f - 0.05f);
    EXPECT_LE(fromCentre, 3 + 1.1f + 0.4f);
    EXPECT_NEAR(nearest.y, 0, 1e-4f);
}

TEST(NavMesh, DisablingAWallRebuildsItsTilesAndOpensTheWay) {
    NavMesh mesh;
    mesh.AddFloor({0, 0, 0}, {40, 0, 20});
    const int wall = mesh.AddObstacle({{20, 2, 10}, {2, 4, 30}});
    mesh.Build();
    std::vector<Vector3> path;
    // The return value is not checked, because the destination is cut off; the path must still
    // hold points, and its end shows how far it got.
    mesh.FindPath({5, 0, 10}, {35, 0, 10}, {}, path);
    ASSERT_FALSE(path.empty());
    EXPECT_GT(Distance(path.back(), {35, 0, 10}), 10.0f) << "the wall should cut the floor in two";

    mesh.SetObstacleEnabled(wall, false);
    EXPECT_TRUE(mesh.HasPendingChanges()) << "tiles wait for the next query";
    // The query itself rebuilds the waiting tiles before it searches, which is why nothing is
    // pending afterwards and no second Build is called.
    ASSERT_TRUE(mesh.FindPath({5, 0, 10}, {35, 0, 10}, {}, path));
    EXPECT_FALSE(mesh.HasPendingChanges());
    EXPECT_LT(Distance(path.back(), {35, 0, 10}), 0.1f);
    EXPECT_NEAR(Length(path), 30.0f, 0.2f);
}

TEST(NavMesh, ScanSpreadsOverSeveralStepsAndChangesDuringItAreKept) {
    NavMesh mesh;
    mesh.AddFloor({0, 0, 0}, {110, 0, 80});
    mesh.BeginBuild();
    // The wall is added after the scan has begun and spans z -10 to 90, wider than the floor, so
    // losing it would leave the way open and fail the distance check below.
    const int wall = mesh.AddObstacle({{55, 2, 40}, {2, 4, 100}});
    // Counting starts at 1 because the call that finishes the build ends the loop without running
    // its body.
    int steps = 1;
    float progress = 0;
    while (!mesh.BuildStep(8)) {
        EXPECT_GE(mesh.BuildProgress(), progress);
        progress = mesh.BuildProgress();
        ++steps;
    }
    EXPECT_GT(steps, 3);
    EXPECT_TRUE(mesh.IsBuilt());
    EXPECT_EQ(mesh.BuildProgress(), 1.0f);
    std::vector<Vector3> path;
    mesh.FindPath({10, 0, 40}, {100, 0, 40}, {}, path);
    // The wall's near face is at x 54, 46 short of the destination, so a path held back by it ends
    // more than 40 away.
    EXPECT_GT(Distance(path.back(), {100, 0, 40}), 40.0f);
    mesh.SetObstacleEnabled(wall, false);
    mesh.FindPath({10, 0, 40}, {100, 0, 40}, {}, path);
    EXPECT_LT(Distance(path.back(), {100, 0, 40}), 0.1f);
}

TEST(NavMesh, AScanByTimeBuildsAtLeastOneTileAStepAndAllWhenTheBudgetIsLarge) {
    const std::vector<std::pair<std::chrono::nanoseconds, bool>> budgets = {
        {std::chrono::nanoseconds(0), false},  // one tile a step: as many steps as tiles
        {std::chrono::seconds(60), true},      // the whole scan in one step
    };
    for (const auto& [budget, atOnce] : budgets) {
        SCOPED_TRACE(budget.count());
        NavMesh mesh;
        mesh.AddFloor({0, 0, 0}, {110, 0, 80});
        mesh.BeginBuild();
        int steps = 1;
        while (!mesh.BuildFor(budget)) ++steps;
        EXPECT_TRUE(mesh.IsBuilt());
        // With a budget of 0 each call still builds one tile, so the number of calls equals the
        // number of tiles; progress never depends on time being left.
        EXPECT_EQ(steps, atOnce ? 1 : mesh.TileCount());
    }
}

TEST(NavMesh, BadInputIsRefusedWithAClearError) {
    NavMesh mesh;
    // The mesh has no floor yet, so there is nothing to build. The floor below is refused because
    // its first corner has the larger x, 10 against 0.
    EXPECT_THROW(mesh.Build(), std::logic_error);
    EXPECT_THROW(mesh.AddFloor({10, 0, 0}, {0, 0, 10}), std::invalid_argument);
    EXPECT_THROW(mesh.SetObstacleEnabled(3, false), std::out_of_range);
    const std::vector<Vector3> two = {{0, 0, 0}, {1, 0, 1}};
    // Two points enclose no area, so a region needs at least three.
    EXPECT_THROW(mesh.AddRegion(two, 5000), std::invalid_argument);
}

TEST(NavMesh, TheSameGroundBuiltAgainReusesItsTilesAndFindsTheSamePaths) {
    // A wall with a gap and a dear footprint on the straight way: the second build must bring
    // back both the carved wall and the footprint's cost, or the path changes.
    const auto build = [](float wallZ) {
        auto mesh = std::make_unique<NavMesh>();
        mesh->AddFloor({0, 0, 0}, {60, 0, 30});
        mesh->AddObstacle({{20, 2, wallZ}, {2, 4, 16}});
        mesh->AddRegion(Square(40, 15, 5), 5000);
        mesh->Build();
        return mesh;
    };
    const auto pathOf = [](const NavMesh& mesh) {
        std::vector<Vector3> path;
        // EXPECT is used because the ASSERT macros return without a value, which a lambda that
        // returns a path cannot do.
        EXPECT_TRUE(mesh.FindPath({5, 0, 5}, {55, 0, 15}, {}, path));
        return path;
    };
    // The cache is shared by the whole process, so tiles and counts left by earlier tests would
    // spoil the zero expected after the first build.
    engine::NavTileCache::Clear();
    const auto first = build(8);
    const std::vector<Vector3> firstPath = pathOf(*first);
    EXPECT_EQ(engine::NavTileCache::Reused(), 0);
    EXPECT_FALSE(Enters(firstPath, 35.3f, 10.3f, 44.7f, 19.7f)) << "the footprint is avoided";

    const auto again = build(8);
    const long long reused = engine::NavTileCache::Reused();
    EXPECT_GE(reused, again->TileCount()) << "every tile, the empty ones too";
    EXPECT_EQ(again->PolygonCount(), first->PolygonCount());
    EXPECT_EQ(pathOf(*again), firstPath);

    const auto moved = build(22);  // the wall moved: its tiles are built anew
    EXPECT_GT(engine::NavTileCache::Reused() - reused, 0);
    // The counter adds up over builds, so the difference is the moved build's share. It must be
    // above 0, for tiles the wall does not touch, and below the full reuse of the second build.
    EXPECT_LT(engine::NavTileCache::Reused() - reused, reused);
    const std::vector<Vector3> movedPath = pathOf(*moved);
    EXPECT_NE(movedPath, firstPath);
    // With its centre at z 22 the wall covers z 14 to 30, so the gap is now at the low end of the
    // floor.
    EXPECT_GE(Clearance(movedPath, 19, 14, 21, 30), 1.1f - 0.25f);
}
