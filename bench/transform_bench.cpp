// World placement of 10 000 objects: every frame the parents move and every object's world
// position is read, which recomputes the cached placements below each moved parent.
#include "bench/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kObjects = 10000;

// groups x (kObjects / groups) objects: a root per group, the rest in a chain of depth levels below
// it.
struct World {
    engine::Scene scene{"Bench"};
    std::vector<Transform*> roots;
    std::vector<Transform*> all;

    World(int groups, int depth) {
        all.reserve(kObjects);
        const int perGroup = kObjects / groups;
        for (int g = 0; g < groups; ++g) {
            Transform* root = GameObject::Create("root", nullptr)->GetTransform();
            root->LocalPosition({static_cast<float>(g), 0, 0});
            roots.push_back(root);
            all.push_back(root);
            std::vector<Transform*> level{root};
            for (int i = 1; i < perGroup; ++i) {
                Transform* parent = level[static_cast<std::size_t>((i - 1) % depth)];
                Transform* t = GameObject::Create("node", parent)->GetTransform();
                t->LocalPosition({0, 1, 0});
                t->LocalEulerAngles({0, 10, 0});
                if (static_cast<int>(level.size()) < depth) level.push_back(t);
                all.push_back(t);
            }
        }
    }
};

void WorldPositionUpdate(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    float x = 0.0f;
    long long allocations = 0;
    for (auto _ : state) {
        x += 0.01f;
        for (Transform* root : world.roots) root->LocalPosition({x, 0, 0});
        const long long before = AllocationCounter::SoFar();
        Vector3 sum;
        for (Transform* t : world.all) sum += t->Position();
        allocations += AllocationCounter::SoFar() - before;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Args: groups, chain depth below each root.
BENCHMARK(WorldPositionUpdate)
    ->Args({10000, 1})
    ->Args({100, 1})
    ->Args({100, 10})
    ->Args({10, 100})
    ->Unit(benchmark::kMicrosecond);

void UnchangedWorldPositionRead(benchmark::State& state) {
    World world(100, 10);
    for (auto _ : state) {
        Vector3 sum;
        for (Transform* t : world.all) sum += t->Position();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(UnchangedWorldPositionRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
