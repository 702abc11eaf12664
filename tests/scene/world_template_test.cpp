/*
 * Builds world templates 1, 2 and 3 in turn into a live scene and checks the bind components, the
 * references wired into them, the ground their footprints take and the walkable graph. SetUp
 * instantiates the template chosen by the test parameter and then scans it; the tests collect
 * components through All and IDs and judge walking distance through Door and Reachable. The active
 * scene, the asset root and the scanned graph are process-wide, so the fixture resets them around
 * a test and puts the old root back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app_types.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_floor.h"
#include "engine/nav/nav_tag_penalties.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/box_collider.h"
#include "scene/change_graph_size.h"
#include "scene/random_point_component.h"
#include "scene/service_binds.h"
#include "scene/station_binds.h"
#include "scene/trigger_component.h"
#include "scene/world_bind.h"
#include "support/global_state.h"
#include "world/data_world.h"

namespace {

// Each shipped world template, built into a live scene with its walkable graph scanned.
class WorldTemplateTest : public ::testing::TestWithParam<int> {
protected:
    // The order matters: the asset root has to be set before the template's relative path is
    // loaded, the scene has to be active before Instantiate, and the scan comes last so that the
    // graph covers the finished world.
    void SetUp() override {
        testsupport::GlobalState::Reset();
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(SALON_ASSETS_DIR);
        engine::Scene::SetActive(scene.get());
        AppTypes::Register();
        world = engine::Object::Instantiate(
            engine::Resources::LoadTemplate("Templates/World" + std::to_string(GetParam())));
        engine::Pathfinder::Scan();
    }
    // The scene goes first, while the global state its objects were built with is still in place.
    // The root is restored after the reset, so the value saved in SetUp is what remains for later
    // tests.
    void TearDown() override {
        scene.reset();
        testsupport::GlobalState::Reset();
        engine::Resources::SetRoot(previousRoot);
    }

    template <class T>
    std::vector<T*> All() const {
        return world->GetComponentsInChildren<T>(true);
    }
    template <class T>
    std::vector<int> IDs() const {
        // Sorted because the order of the components in the hierarchy carries no meaning.
        // Duplicates are kept, so the IDs 1, 1, 3 differ from 1, 2, 3 and a repeated number fails
        // the comparison as well as a missing one.
        std::vector<int> ids;
        for (T* bind : All<T>()) ids.push_back(bind->ID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // With n = 3 this gives 1, 2, 3. With n = 0 it is empty, so a record count of zero demands
    // that the template has no such bind.
    static std::vector<int> OneTo(int n) {
        std::vector<int> ids;
        for (int i = 1; i <= n; ++i) ids.push_back(i);
        return ids;
    }
    // The start of the reachability paths. It needs a DoorBind in the template, since the
    // component is used directly.
    engine::Vector3 Door() const {
        return world->GetComponentInChildren<DoorBind>(true)->GetTransform()->Position();
    }
    // The path from the door ends within reach of the point.
    static bool Reachable(engine::Vector3 from, engine::Vector3 to) {
        std::vector<engine::Vector3> corners;
        engine::NavTagPenalties penalties;
        // The emptiness check also guards back() below, which is undefined on an empty vector.
        if (!engine::Pathfinder::FindPath(from, to, penalties, corners) || corners.empty())
            return false;
        engine::Vector3 end = corners.back() - to;
        // Height is dropped so that only the distance along the ground counts. An end point off by
        // (0.6, 3, 0.8) is 1.0 away and passes; with its height it would be about 3.16 away and
        // fail.
        end.y = 0;
        return end.Magnitude() < 1.5f;
    }

    // GoogleTest constructs a new fixture object for each test, so no scene is carried over from
    // one test or template to the next.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("World");
    std::string previousRoot;
    // Set by SetUp and not freed here; use it only until TearDown destroys the scene.
    engine::GameObject* world = nullptr;
};

TEST_P(WorldTemplateTest, EveryBindIsThereOnceAndRepeatedKindsNumberTheirRecords) {
    // Exactly one is required, and other checks in these tests take front() of several of these
    // lists, which needs a non-empty vector.
    EXPECT_EQ(All<WorldBind>().size(), 1u);
    EXPECT_EQ(All<DoorBind>().size(), 1u);
    EXPECT_EQ(All<CashierDeskBind>().size(), 1u);
    EXPECT_EQ(All<VipCutHairBind>().size(), 1u);
    EXPECT_EQ(All<HRRoomBind>().size(), 1u);
    EXPECT_EQ(All<SharmpooProvideBind>().size(), 1u);
    EXPECT_EQ(All<TrashCanBind>().size(), 1u);
    EXPECT_EQ(All<RobotEntityBind>().size(), 1u);
    EXPECT_EQ(All<QuarrelChildBind>().size(), 1u);
    // Record IDs <-> stations: the world record has exactly these stations of each kind.
    EXPECT_EQ(IDs<WashHairBind>(), OneTo(DataWorld::WashHairCount));
    EXPECT_EQ(IDs<CutHairBind>(), OneTo(DataWorld::CutHairCount));
    EXPECT_EQ(IDs<MaskBind>(), OneTo(DataWorld::MaskCount));
    EXPECT_EQ(IDs<AreaBind>(), OneTo(DataWorld::AreaCount));

    const WorldBind* bind = All<WorldBind>().front();
    // The fields point to different types, so they are cast to const void* to fit into one list
    // and share one null check.
    for (const void* field :
         {static_cast<const void*>(bind->InitMoney),
          static_cast<const void*>(bind->ClientSpawnManage),
          static_cast<const void*>(bind->ClientSpawnUnmanage),
          static_cast<const void*>(bind->CustomSpawn), static_cast<const void*>(bind->CustomLeave),
          static_cast<const void*>(bind->Quarrel), static_cast<const void*>(bind->LineupHire),
          static_cast<const void*>(bind->MaskLineupHire),
          static_cast<const void*>(bind->ADRewardSpawn)})
        EXPECT_NE(field, nullptr);
    EXPECT_GE(bind->ADRewardSpawn->Count(), 3);
    EXPECT_LE(bind->ADRewardSpawn->Count(), 5);
    EXPECT_EQ(All<HRRoomBind>().front()->HireSpawn->Count(), 4);
}

TEST_P(WorldTemplateTest, EveryStationHasItsRingPileSpotStandBarAndLevelLooks) {
    for (WorkModuleBind* station : All<WorkModuleBind>()) {
        const std::string name = station->GetGameObject()->Name();
        EXPECT_NE(station->UnlockUIBind, nullptr) << name;
        EXPECT_NE(station->Unlock, nullptr) << name;
        EXPECT_NE(station->TouchWork, nullptr) << name;
        // A fatal check, because the next line dereferences the stand. When it fails the test ends
        // there and the remaining stations go unchecked; the other checks in this loop let it go
        // on.
        ASSERT_NE(station->CustomStand, nullptr) << name;
        EXPECT_EQ(station->CustomStand->ChildCount(), 2) << name << ": seat and second point";
        EXPECT_NE(station->WorkUI, nullptr) << name;
        EXPECT_NE(station->WorkProgress, nullptr) << name;
        EXPECT_EQ(station->UpObjectList.size(), 2u) << name;
        EXPECT_NE(station->GetGameObject()->GetComponentInChildren<MoneyKuangBind>(true), nullptr)
            << name;
        EXPECT_NE(station->GetComponent<ChangeGraphSize>(), nullptr) << name;
    }
    // These references belong to particular kinds of station, so they are checked outside the
    // common loop: rubbish work for both hair-cutting kinds, the shampoo parent for washing.
    for (CutHairBind* cut : All<CutHairBind>()) EXPECT_NE(cut->RubbishWork, nullptr);
    EXPECT_NE(All<VipCutHairBind>().front()->RubbishWork, nullptr);
    for (WashHairBind* wash : All<WashHairBind>()) EXPECT_NE(wash->SharmpooParent, nullptr);
}

TEST_P(WorldTemplateTest, FootprintsLieOnTheFloorAndNeverOverlap) {
    engine::Vector3 floorMin, floorMax;
    world->GetTransform()->Find("Floor")->GetGameObject()->GetComponent<engine::NavFloor>()->Bounds(
        floorMin, floorMax);
    struct Box {
        std::string name;
        engine::Vector3 min, max;
    };
    std::vector<Box> boxes;
    for (ChangeGraphSize* footprint : All<ChangeGraphSize>()) {
        // The world-space bounds are taken, so footprints under different parents can be compared
        // with one another and with the floor.
        const auto shape = footprint->GetComponent<engine::BoxCollider>()->WorldShape();
        boxes.push_back({footprint->GetGameObject()->Name(), shape.boundsMin, shape.boundsMax});
    }
    // The sum is 23. Without a fixed total, a template that lost its footprints would pass the
    // loops below by having nothing to compare. Adding a footprint to the templates means changing
    // this sum.
    EXPECT_EQ(boxes.size(), 3u + 7u + 3u + 1u + 1u + 1u + 4u + 3u)
        << "stations, desk, HR room, areas, services";
    for (const Box& box : boxes) {
        EXPECT_GE(box.min.x, floorMin.x) << box.name;
        EXPECT_GE(box.min.z, floorMin.z) << box.name;
        EXPECT_LE(box.max.x, floorMax.x) << box.name;
        EXPECT_LE(box.max.z, floorMax.z) << box.name;
    }
    // Starting j at i + 1 compares each pair once and no box with itself: 23 boxes make 253 pairs.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // The comparisons are strict, so footprints may share an edge: a box from x = 0 to 4
            // and one from 4 to 8 do not overlap, since 4 < 4 is false. Height plays no part.
            const bool overlap =
                a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
            EXPECT_FALSE(overlap) << a.name << " and " << b.name;
        }
}

TEST_P(WorldTemplateTest, EveryWorkSpotStandQueuePlaceAndSpawnPointIsReachableFromTheDoor) {
    ASSERT_TRUE(engine::Pathfinder::IsScanned());
    std::vector<std::pair<std::string, engine::Transform*>> targets;
    // Keeps a label beside the point, so a failure at the end of the test tells which spot was cut
    // off.
    const auto add = [&targets](const std::string& what, engine::Transform* point) {
        targets.emplace_back(what, point);
    };
    for (TriggerComponent* spot : All<TriggerComponent>())
        add("trigger " + spot->GetTransform()->Parent()->GetGameObject()->Name(),
            spot->GetTransform());
    for (WorkModuleBind* station : All<WorkModuleBind>())
        add("stand " + station->GetGameObject()->Name(), station->CustomStand);
    for (RubbishWorkBind* rubbish : All<RubbishWorkBind>())
        add("rubbish work spot", rubbish->WorkPos);
    for (RandomPointComponent* list : All<RandomPointComponent>()) {
        if (list->GetGameObject()->Name() == "Bottles") continue;  // on the basin, not on the floor
        for (int i = 0; i < list->Count(); ++i)
            add(list->GetGameObject()->Name() + " " + std::to_string(i), list->Item(i));
    }
    const WorldBind* bind = All<WorldBind>().front();
    // InitMoney is a component, so its transform is fetched; the other five are transforms
    // already.
    for (engine::Transform* point :
         {bind->ClientSpawnManage, bind->ClientSpawnUnmanage, bind->CustomSpawn, bind->CustomLeave,
          bind->Quarrel, bind->InitMoney->GetTransform()})
        add(point->GetGameObject()->Name(), point);
    const CashierDeskBind* desk = All<CashierDeskBind>().front();
    add("ReadyLinePos", desk->ReadyLinePos);

    // A lower bound on the collected points, so that the loop below cannot pass merely because the
    // lists came back short.
    EXPECT_GT(targets.size(), 60u);
    const engine::Vector3 door = Door();
    for (const auto& [what, point] : targets)
        EXPECT_TRUE(Reachable(door, point->Position()))
            << what << " at " << point->Position().x << ", " << point->Position().z;
}

TEST_P(WorldTemplateTest, WallsKeepWalkersInsideExceptThroughTheDoor) {
    const engine::Vector3 door = Door();
    // Straight through the left wall is no way out: the path goes round through the door.
    std::vector<engine::Vector3> corners;
    engine::NavTagPenalties penalties;
    // Fatal, because the corners examined next mean something only if a path was found.
    ASSERT_TRUE(
        engine::Pathfinder::FindPath({-50.f, 0.f, -30.f}, {-15.f, 0.f, -50.f}, penalties, corners));
    // Looks at the corners of the path, not at the segments between them. With a door at x = 0, z
    // = 0 a corner at (6, 2) counts, while (6, 3) does not because the limits are strict.
    const bool throughDoor =
        std::any_of(corners.begin(), corners.end(), [&door](const engine::Vector3& c) {
            return std::abs(c.x - door.x) < 7.f && std::abs(c.z - door.z) < 3.f;
        });
    EXPECT_TRUE(throughDoor);
}

// Runs every test of the fixture once per number, which serves both as the end of the template
// path and as the test's suffix, as in World2. A further template is tested only once its number
// is added here.
INSTANTIATE_TEST_SUITE_P(ShippedWorlds, WorldTemplateTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

}  // namespace
