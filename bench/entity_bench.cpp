// The entity system's pooled show/hide cycle: a customer shown from the group's pool with
// its spawn data, stepped, hidden and recycled one frame later, while 50 others are stepped
// each frame. Heap allocations per cycle are counted: steady play reuses pooled instances.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>

#include "bench/allocation_counter.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_logic.h"

namespace {

class BenchCustomerEntity final : public LoomkitRuntime::EntityLogic {
public:
    void OnShow(const std::any& userData) override {
        EntityLogic::OnShow(userData);
        spawnIndex = std::any_cast<int>(userData);
    }
    void OnUpdate(float elapseSeconds, float) override { walked += elapseSeconds; }
    int spawnIndex = 0;
    float walked = 0;
};

void BM_EntityShowHideCycle(benchmark::State& state) {
    auto scene = std::make_unique<engine::Scene>("Bench");
    engine::NullPlatform platform;
    auto* entities =
        engine::GameObject::Create("Entity")->AddComponent<LoomkitRuntime::EntityComponent>();
    engine::FrameLoop::RunFrame(platform);
    entities->AddEntityGroup<BenchCustomerEntity>();
    engine::GameObject* customer = engine::GameObject::Create("Customer");
    for (int i = 0; i < 50; ++i) entities->ShowEntity<BenchCustomerEntity>("Customer", customer, i);
    auto cycle = [&](int i) {
        auto* shown = entities->ShowEntity<BenchCustomerEntity>("Customer", customer, i);
        Loomkit::LoomkitEntry::Update(0.02f, 0.02f);
        entities->HideEntity(shown);
        Loomkit::LoomkitEntry::Update(0.02f, 0.02f);
    };
    for (int i = 0; i < 100; ++i) cycle(i);  // warm up: the pool holds the reused instance
    long long allocations = 0;
    long long cycles = 0;
    for (auto _ : state) {
        const long long before = AllocationCounter::SoFar();
        cycle(static_cast<int>(cycles));
        allocations += AllocationCounter::SoFar() - before;
        ++cycles;
    }
    state.counters["allocs_per_cycle"] =
        static_cast<double>(allocations) / static_cast<double>(cycles);
    scene.reset();
    Loomkit::LoomkitEntry::Shutdown();
    engine::FrameLoop::ClearHooks();
    engine::DestroyQueue::Clear();
}
BENCHMARK(BM_EntityShowHideCycle);

}  // namespace

BENCHMARK_MAIN();
