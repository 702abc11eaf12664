// Showing a salon world: the world template made into a live scene (the clone of every
// station, the child views, the starting pile, the guide wiring, the player) and the walkable
// graph built over it. A world change must fit in a frame's budget: target under 20 ms.
#include "app/app_types.h"
#include "app/lauch.h"
#include "app/world_change_request.h"
#include "bench/allocation_counter.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/pathfinder.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/world_data.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "ui/ui_transition.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <string>

namespace {

WorldEntity* Shown() { return Lauch::Entity->GetEntity<WorldEntity>(); }

// Hides the world shown and its player, as a world change clears the scene.
void HideWorld() {
    WorldEntity* world = Shown();
    if (world == nullptr) return;
    if (LoomkitRuntime::EntityLogic* player = world->ClientCharacterEntity.Get())
        Lauch::Entity->HideEntity(player);
    Lauch::Entity->HideEntity(world);
}

WorldEntity* ShowWorld(int worldId, const std::string& entityName) {
    engine::GameObject* world =
        engine::Resources::LoadTemplate("Templates/World" + std::to_string(worldId));
    return Lauch::Entity->ShowEntity<WorldEntity>(entityName, world,
                                                  std::any(WorldData::Create(worldId)));
}

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs/show"] = benchmark::Counter(static_cast<double>(allocations) /
                                                       static_cast<double>(state.iterations()));
}

// A world template read from its file and built into objects: the part of a world's first
// show that a change to a world not seen before in this run pays once.
void BM_BuildWorldTemplate(benchmark::State& state) {
    engine::Resources::SetRoot(SALON_ASSETS_DIR);
    AppTypes::Register();
    const std::string path = "Templates/World" + std::to_string(state.range(0));
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::UnloadAll();
        state.ResumeTiming();
        const long long before = allocation_count::Total();
        benchmark::DoNotOptimize(engine::Resources::LoadTemplate(path));
        allocations += allocation_count::Total() - before;
    }
    engine::Resources::UnloadAll();
    state.counters["allocs/build"] = benchmark::Counter(static_cast<double>(allocations) /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BuildWorldTemplate)
    ->ArgName("world")
    ->Arg(1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// A world never shown before: cloned from its template, assembled, then (with range 1) the
// whole graph scanned.
void BM_ShowNewWorldAndScan(benchmark::State& state) {
    testsupport::SalonHarness salon;
    salon.RunToBattle();
    const int worldId = static_cast<int>(state.range(0));
    int round = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HideWorld();
        const std::string name = "World" + std::to_string(worldId) + "#" + std::to_string(++round);
        state.ResumeTiming();
        const long long before = allocation_count::Total();
        benchmark::DoNotOptimize(ShowWorld(worldId, name));
        if (state.range(1) != 0) engine::Pathfinder::Scan();
        allocations += allocation_count::Total() - before;
    }
    Report(state, allocations);
}
BENCHMARK(BM_ShowNewWorldAndScan)
    ->ArgNames({"world", "scan"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The world shown again from the entity pool (a change back to a world played before): the
// child views assembled again, and only the graph tiles its obstacles touch rebuilt.
void BM_ShowPooledWorld(benchmark::State& state) {
    testsupport::SalonHarness salon;
    salon.RunToBattle();
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HideWorld();
        state.ResumeTiming();
        const long long before = allocation_count::Total();
        benchmark::DoNotOptimize(ShowWorld(1, "World1"));
        if (engine::NavMesh* mesh = engine::Pathfinder::Mesh()) mesh->RebuildPending();
        allocations += allocation_count::Total() - before;
    }
    Report(state, allocations);
}
BENCHMARK(BM_ShowPooledWorld)->Iterations(50)->Unit(benchmark::kMillisecond);

// A world change as the game makes it: the curtain closes, the scene is cleared, the next
// world is shown and scanned behind the curtain, the curtain opens. Alternates between the
// next world (never shown in this process at first, then pooled) and the last one (pooled).
// The figure that counts is the slowest frame of a change: target under 20 ms.
void BM_WorldChangeFrames(benchmark::State& state) {
    testsupport::SalonHarness salon;
    salon.RunToBattle();
    double slowest = 0;
    double frames = 0;
    bool toNext = true;
    for (auto _ : state) {
        if (toNext) {
            WorldChangeRequest::ToNextWorld();
        } else {
            WorldChangeRequest::ToLastWorld();
        }
        toNext = !toNext;
        for (int i = 0; i < 600 && Lauch::UI->GetUIForm<UITransition>() != nullptr; ++i) {
            const auto start = std::chrono::steady_clock::now();
            salon.Step();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            frames += 1;
        }
    }
    state.counters["slowestFrameMs"] = slowest;
    state.counters["frames/change"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WorldChangeFrames)->Iterations(6)->Unit(benchmark::kMillisecond);

// The scan spread over frames, `frameStep` a frame. The figure that counts for a hitch is the
// worst frame's step.
template <class FrameStep>
void MeasureSpreadScan(benchmark::State& state, FrameStep frameStep) {
    testsupport::SalonHarness salon;
    salon.RunToBattle();
    double worst = 0;
    double frames = 0;
    for (auto _ : state) {
        engine::NavMesh* mesh = engine::Pathfinder::Mesh();
        mesh->BeginBuild();
        bool done = false;
        while (!done) {
            const auto start = std::chrono::steady_clock::now();
            done = frameStep(*mesh);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            worst = std::max(worst, took.count());
            frames += 1;
        }
    }
    state.counters["worstFrameMs"] = worst;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}

// range(0) tiles a frame, as a run on a fixed frame time scans.
void BM_ScanSpreadOverFrames(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    MeasureSpreadScan(state, [tiles](engine::NavMesh& mesh) { return mesh.BuildStep(tiles); });
}
BENCHMARK(BM_ScanSpreadOverFrames)
    ->ArgName("tilesPerFrame")
    ->Arg(16)
    ->Arg(8)
    ->Arg(4)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// About the per-frame budget of time a frame, as a window scans.
void BM_ScanByTimeBudget(benchmark::State& state) {
    MeasureSpreadScan(state, [](engine::NavMesh& mesh) {
        return mesh.BuildFor(engine::Pathfinder::kScanBudgetPerFrame);
    });
}
BENCHMARK(BM_ScanByTimeBudget)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
