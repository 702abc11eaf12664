/*
 * Checks how objects standing on a nav floor change the paths across it: a costly footprint that
 * paths bend round, and an obstacle that closes a corridor until it is switched off. Each test
 * builds a floor and a box in a fresh scene, scans, and then asks the pathfinder for corners. The
 * scene has to be active before objects are created, and the floor and box are in place before the
 * scan.
 */
#include <gtest/gtest.h>

#include "support/global_state.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/behaviour_runner.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_floor.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_penalty_region.h"
#include "engine/nav/nav_tag_penalties.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/box_collider.h"
#include "scene/change_graph_size.h"
#include "scene/static_obstacle.h"

namespace {

class NavFootprintTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetActive(scene.get()); }
    void TearDown() override {
        // The scene and its objects go first, while the global state is still in place.
        scene.reset();
        testsupport::GlobalState::Reset();
    }
    static engine::GameObject* Floor(engine::Vector3 size) {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->AddComponent<engine::NavFloor>()->Size(size);
        return floor;
    }
    static engine::GameObject* Box(const char* name, engine::Vector3 position,
                                   engine::Vector3 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->Position(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->Size(size);
        // Boxes start as triggers; the obstacle test turns this off for its barrier.
        box->IsTrigger(true);
        return object;
    }
    static std::vector<engine::Vector3> Path(engine::Vector3 from, engine::Vector3 to) {
        std::vector<engine::Vector3> corners;
        engine::NavTagPenalties penalties;
        engine::Pathfinder::FindPath(from, to, penalties, corners);
        return corners;
    }
    // The paths asked for run along x, so a detour shows in z. An empty path gives 0 and so fails
    // a check for a detour.
    static float MostSideways(const std::vector<engine::Vector3>& corners) {
        float most = 0;
        for (const auto& c : corners) most = std::max(most, std::abs(c.z));
        return most;
    }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Nav");
};

TEST_F(NavFootprintTest, AFootprintGrownByOneEachSideIsDearGroundThatWalkersGoRound) {
    Floor({40.f, 0.f, 30.f});
    engine::GameObject* station = Box("Station", {0.f, 0.f, 0.f}, {4.f, 2.f, 6.f});
    auto* footprint = station->AddComponent<ChangeGraphSize>();
    // No frame loop runs in this fixture, so the start calls are made by hand, ahead of the scan.
    engine::BehaviourRunner::RunStarts();
    engine::Pathfinder::Scan();

    const engine::NavPenaltyRegion* region = footprint->Region();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->Penalty(), 5000);
    EXPECT_TRUE(region->Applied());
    // Half the box plus 1 on each side: 4 / 2 + 1 = 3 in x and 6 / 2 + 1 = 4 in z. The order of
    // the corners is part of the check.
    const std::vector<engine::Vector3> expected = {
        {3.f, 0.f, 4.f}, {3.f, 0.f, -4.f}, {-3.f, 0.f, -4.f}, {-3.f, 0.f, 4.f}};
    EXPECT_EQ(region->Points(), expected);
    // Straight across costs six times as much as free ground: the path bends round the box.
    EXPECT_GT(MostSideways(Path({-15.f, 0.f, 0.f}, {15.f, 0.f, 0.f})), 3.f);

    // Applying again after a change of size (a level-up look) follows the new collider.
    station->GetComponent<engine::BoxCollider>()->Size({8.f, 2.f, 2.f});
    footprint->Apply();
    // The same region object is updated in place, so the pointer taken earlier still serves: 8 / 2
    // + 1 = 5 and 2 / 2 + 1 = 2.
    EXPECT_EQ(region->Points().front(), (engine::Vector3{5.f, 0.f, 2.f}));
}

TEST_F(NavFootprintTest, AStaticObstacleSwitchedOffOpensTheGroundItStoodOn) {
    // The floor reaches only 3 to each side in z while the barrier reaches 5, so there is no way
    // round it.
    Floor({40.f, 0.f, 6.f});
    engine::GameObject* barrier = Box("Barrier", {0.f, 0.f, 0.f}, {2.f, 4.f, 10.f});
    barrier->GetComponent<engine::BoxCollider>()->IsTrigger(false);
    barrier->AddComponent<engine::NavObstacle>();
    auto* obstacle = barrier->AddComponent<StaticObstacle>();
    EXPECT_FLOAT_EQ(obstacle->BoundsMin().x, -1.f);
    EXPECT_FLOAT_EQ(obstacle->BoundsMax().z, 5.f);
    engine::Pathfinder::Scan();
    const engine::Vector3 from{-15.f, 0.f, 0.f}, to{15.f, 0.f, 0.f};
    const auto blocked = Path(from, to);
    ASSERT_FALSE(blocked.empty());
    // A goal that cannot be reached still yields a path, which ends on the near side of the
    // barrier.
    EXPECT_LT(blocked.back().x, 0.f) << "the corridor is closed";

    barrier->SetActive(false);
    // No second scan is made: switching the object off has to open the ground by itself.
    const auto open = Path(from, to);
    ASSERT_FALSE(open.empty());
    EXPECT_NEAR(open.back().x, 15.f, 0.5f);
}

}  // namespace
