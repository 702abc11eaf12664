// Costs of the simulation services on a salon-sized scene: one frame of 60 walking characters
// (path follower, character controller, animator and two tweens each), walkable-mesh queries,
// and a physics step with 60 characters among 200 triggers. Heap allocations per frame are
// counted in steady state (the target is none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/bench_salon.h"
#include "engine/animation/animator.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_floor.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/path_follower.h"
#include "engine/nav/pathfinder.h"
#include "engine/nav/seeker.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;
using BenchSalon::kFloorX;
using BenchSalon::kFloorZ;
using Salon = BenchSalon::Salon;

// The curve paths are resolved from the object that holds the Animator, so "Body", "Body/LegL" and
// "Body/LegR" have to match the child names given in AddWalker. Speed is the one parameter: above
// 0.1 idle blends to walk in 0.1 s, below 0.1 walk blends back. The bubble has no curve here, so
// its tweens and the clips don't write to the same transform.
const char* const kController = R"({
  "parameters": [ {"name": "Speed", "type": "float"} ],
  "defaultState": "idle",
  "states": [ {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"} ],
  "transitions": [
    {"from": "idle", "to": "walk", "duration": 0.1, "conditions": [ {"parameter": "Speed", "mode": "greater", "threshold": 0.1} ]},
    {"from": "walk", "to": "idle", "duration": 0.1, "conditions": [ {"parameter": "Speed", "mode": "less", "threshold": 0.1} ]} ],
  "clips": [
    {"name": "idle", "length": 2, "curves": [
      {"path": "Body", "property": "localPosition", "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0.1, 0]}, {"time": 2, "value": [0, 0, 0]} ]} ],
     "events": [ {"time": 1, "name": "Breathe"} ]},
    {"name": "walk", "length": 0.8, "curves": [
      {"path": "Body/LegL", "property": "localRotation", "keys": [ {"time": 0, "value": [30, 0, 0]}, {"time": 0.4, "value": [-30, 0, 0]}, {"time": 0.8, "value": [30, 0, 0]} ]},
      {"path": "Body/LegR", "property": "localRotation", "keys": [ {"time": 0, "value": [-30, 0, 0]}, {"time": 0.4, "value": [30, 0, 0]}, {"time": 0.8, "value": [-30, 0, 0]} ]},
      {"path": "Body", "property": "localPosition", "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 0.2, "value": [0, 0.2, 0]}, {"time": 0.4, "value": [0, 0, 0]} ]} ],
     "events": [ {"time": 0.2, "name": "StepL"}, {"time": 0.6, "name": "StepR"} ]} ]
})";

// Picks a new destination on arrival and drives the walk animation from the follower's speed.
class Wanderer : public Behaviour {
public:
    // Both pointers are set by AddWalker right after the component is added. Update uses them
    // without a null test, so they must be in place before the first frame runs.
    PathFollower* follower = nullptr;
    Animator* animator = nullptr;
    void Update() override {
        // The missing-path test keeps a walker busy when its last destination gave no path;
        // without it that walker could stand still for the rest of the run. New destinations stay
        // 2 units inside the floor's edges.
        if (!follower->HasDestination() || follower->ReachedDestination() || !follower->HasPath())
            follower->Destination(
                {Random::Range(2.0f, kFloorX - 2.0f), 0.0f, Random::Range(2.0f, kFloorZ - 2.0f)});
        // The length of the velocity is what the 0.1 thresholds in kController are compared with,
        // so a standing walker falls back to idle.
        animator->SetFloat("Speed", follower->Velocity().Magnitude());
    }
};

// Walkers start on a grid of ten columns, 10 apart in x and 12 apart in z. Index 37 is column 7,
// row 3, so it starts at x = 4 + 70 = 74 and z = 4 + 36 = 40. The integer division gives the row,
// so it must happen before the cast to float.
void AddWalker(const std::shared_ptr<const AnimatorController>& controller, int index) {
    GameObject* walker = GameObject::Create("walker");
    walker->GetTransform()->Position({4.0f + static_cast<float>(index % 10) * 10.0f, 0,
                                      4.0f + static_cast<float>(index / 10) * 12.0f});
    GameObject* body = GameObject::Create("Body", walker->GetTransform());
    GameObject::Create("LegL", body->GetTransform());
    GameObject::Create("LegR", body->GetTransform());
    GameObject* bubble = GameObject::Create("Bubble", walker->GetTransform());
    // A height of 4 centred at y = 2 spans 0 to 4, which puts the feet at the object's origin. The
    // physics step benchmark uses the same shape, so the two stay comparable.
    auto* cc = walker->AddComponent<CharacterController>();
    cc->Radius(1.1f);
    cc->Height(4.0f);
    cc->Center({0, 2, 0});
    // The same tag penalty as in BM_Path1000, so both benchmarks search under the same costs.
    walker->AddComponent<Seeker>()->TagPenalties().Penalty(2, 5000);
    auto* follower = walker->AddComponent<PathFollower>();
    auto* animator = walker->AddComponent<Animator>();
    animator->Controller(controller);
    auto* wanderer = walker->AddComponent<Wanderer>();
    wanderer->follower = follower;
    wanderer->animator = animator;
    // Loop count -1 never ends, so both tweens still run in every measured frame however long the
    // benchmark lasts. This one swings back and forth; the rotation below starts over each second.
    Tweens::Scale(*bubble->GetTransform(), 1.2f, 0.5f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::Linear);
    Tweens::LocalRotate(*bubble->GetTransform(), {0, 180, 0}, 1.0f).SetLoops(-1, LoopType::Restart);
}

void BM_WalkingCharactersFrame(benchmark::State& state) {
    Salon salon;
    // Parsed once, before timing, and shared as const by all 60 animators.
    const auto controller = AnimatorController::Parse(kController, "bench");
    for (int i = 0; i < 60; ++i) AddWalker(controller, i);
    for (int i = 0; i < 200; ++i) {
        GameObject* pad = GameObject::Create("pad");
        pad->GetTransform()->Position(
            {Random::Range(0.0f, kFloorX), 0, Random::Range(0.0f, kFloorZ)});
        auto* box = pad->AddComponent<BoxCollider>();
        box->Size({4, 1, 4});
        box->IsTrigger(true);
    }
    NullPlatform platform;
    for (int i = 0; i < 600; ++i) FrameLoop::RunFrame(platform);  // warm up: pools, paths, buffers
    // Read after the warm-up, so building the scene and growing the buffers stay out of the count.
    const long long before = AllocationCounter::SoFar();
    for (auto _ : state) FrameLoop::RunFrame(platform);
    // An average over the timed frames: 30 allocations in 1000 frames show as 0.03, so even a rare
    // allocation keeps the counter above zero.
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCounter::SoFar() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_WalkingCharactersFrame)->Unit(benchmark::kMicrosecond);

// The points reach 5 units past the floor on each side, so the queries include positions off the
// floor as well as on it.
void BM_NearestPoint1000(benchmark::State& state) {
    Salon salon;
    std::vector<Vector3> points;
    for (int i = 0; i < 1000; ++i)
        points.emplace_back(Random::Range(-5.0f, kFloorX + 5), 0,
                            Random::Range(-5.0f, kFloorZ + 5));
    Vector3 nearest;
    const long long before = AllocationCounter::SoFar();
    // One iteration is 1000 queries, so the reported microseconds read directly as nanoseconds per
    // query: 250 us per iteration is 250 ns each.
    for (auto _ : state)
        for (const Vector3& p : points)
            benchmark::DoNotOptimize(Pathfinder::GetNearest(p, nearest));
    state.counters["allocs_per_1000"] = static_cast<double>(AllocationCounter::SoFar() - before) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_NearestPoint1000)->Unit(benchmark::kMicrosecond);

// The 2000 points serve as 1000 pairs of start and end: 0 to 1, 2 to 3, up to 1998 to 1999. Every
// iteration repeats the same pairs, so the iterations do equal work.
void BM_Path1000(benchmark::State& state) {
    Salon salon;
    std::vector<Vector3> points;
    for (int i = 0; i < 2000; ++i)
        points.emplace_back(Random::Range(1.0f, kFloorX - 1), 0, Random::Range(1.0f, kFloorZ - 1));
    NavTagPenalties penalties;
    penalties.Penalty(2, 5000);
    std::vector<Vector3> corners;
    // One buffer serves all searches, and its room is set aside before counting starts, so the
    // counter shows what the searches allocate and not the first growth of this vector.
    corners.reserve(256);
    const long long before = AllocationCounter::SoFar();
    for (auto _ : state)
        for (std::size_t i = 0; i < 2000; i += 2)
            benchmark::DoNotOptimize(
                Pathfinder::FindPath(points[i], points[i + 1], penalties, corners));
    state.counters["allocs_per_1000"] = static_cast<double>(AllocationCounter::SoFar() - before) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_Path1000)->Unit(benchmark::kMicrosecond);

// The whole salon scanned at once (the game spreads it over frames).
void BM_ScanSalon(benchmark::State& state) {
    Salon salon;
    for (auto _ : state) Pathfinder::Scan();
    // Read after the loop, so both counts describe the mesh of the last scan and give the size of
    // the work behind the time.
    state.counters["tiles"] = Pathfinder::Mesh()->TileCount();
    state.counters["polygons"] = Pathfinder::Mesh()->PolygonCount();
}
BENCHMARK(BM_ScanSalon)->Unit(benchmark::kMillisecond);

// A station switched off and on again: the tiles under it are rebuilt each time.
void BM_ObstacleToggleRebuild(benchmark::State& state) {
    Salon salon;
    GameObject* station = GameObject::Create("toggled");
    // With a height of 4 centred at y = 2, the box stands on the floor and reaches up to 4.
    station->GetTransform()->Position({50, 2, 40});
    station->AddComponent<BoxCollider>()->Size({6, 4, 4});
    station->AddComponent<NavObstacle>();
    bool active = true;
    for (auto _ : state) {
        // The first iteration switches the station off, the second on again, so the reported time
        // is the mean of rebuilding with and without the obstacle.
        active = !active;
        station->SetActive(active);
        // Called inside the loop so that the rebuild is part of the timed iteration and doesn't
        // pile up over several toggles.
        Pathfinder::Mesh()->RebuildPending();
    }
}
BENCHMARK(BM_ObstacleToggleRebuild)->Unit(benchmark::kMicrosecond);

// No frame loop runs here: the characters are placed by hand and Physics::Simulate is called
// directly, which leaves path following, animation and tweens out of the time.
void BM_PhysicsStep60Characters200Triggers(benchmark::State& state) {
    Salon salon;
    std::vector<Transform*> walkers;
    for (int i = 0; i < 60; ++i) {
        GameObject* o = GameObject::Create("walker");
        auto* cc = o->AddComponent<CharacterController>();
        cc->Radius(1.1f);
        cc->Height(4.0f);
        cc->Center({0, 2, 0});
        walkers.push_back(o->GetTransform());
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* pad = GameObject::Create("pad");
        pad->GetTransform()->Position(
            {Random::Range(0.0f, kFloorX), 0, Random::Range(0.0f, kFloorZ)});
        auto* box = pad->AddComponent<BoxCollider>();
        box->Size({4, 1, 4});
        box->IsTrigger(true);
    }
    // Shared by the warm-up and the timed loop through the capture by reference, so the motion
    // carries on without a jump between them.
    long long step = 0;
    auto place = [&] {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // Each walker is 37 steps ahead of the one before on the same curve: at step 0 walker
            // 1 has t = 37 * 0.05 = 1.85, which walker 0 reaches at step 37. This spreads them
            // out. The curve stays within 50 units in x and 35 in z of the floor's centre.
            const float t = static_cast<float>(step + static_cast<long long>(i) * 37) * 0.05f;
            walkers[i]->Position({kFloorX * 0.5f + 50.0f * std::sin(t * 0.3f), 0,
                                  kFloorZ * 0.5f + 35.0f * std::cos(t * 0.2f)});
        }
        ++step;
    };
    // Warm-up: the characters move through the triggers for 200 steps, so buffers can reach their
    // working size before the count starts.
    for (int i = 0; i < 200; ++i) {
        place();
        Physics::Simulate();
    }
    const long long before = AllocationCounter::SoFar();
    for (auto _ : state) {
        place();
        Physics::Simulate();
    }
    state.counters["allocs_per_step"] = static_cast<double>(AllocationCounter::SoFar() - before) /
                                        static_cast<double>(state.iterations());
    // The contacts after the last step only, not an average over the run.
    state.counters["contacts"] = Physics::ContactCount();
}
BENCHMARK(BM_PhysicsStep60Characters200Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
