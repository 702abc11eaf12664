// Costs of observable values, saved values and data-node lookups, with the heap
// allocations each operation makes (the "allocs" counter, per iteration).
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/data/bindable_property.h"
#include "framework/core/data/data_node_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/saved/bindable_double_save.h"
#include "framework/runtime/saved/bindable_int_save.h"

namespace {

// The argument is the number of listeners: 0, 1 or 4. With 4 of them, assigning 3 adds 12 to sum,
// so the runs show what each further listener costs.
void BM_AssignAndNotify(benchmark::State& state) {
    auto* property = Loomkit::BindableProperty<int>::Create(0);
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) property->Register([&sum](const int& v) { sum += v; });
    int value = 0;
    {
        // The inner block ends the counter's life before the release below, so pool work is not
        // counted.
        AllocationCounter counter(state);
        for (auto _ : state) { property->Value(++value); }
    }
    benchmark::DoNotOptimize(sum);
    // The listeners hold a reference to the local sum, so the property must not be assigned after
    // this function returns.
    Loomkit::ReferencePool::Release(property);
}
BENCHMARK(BM_AssignAndNotify)->Arg(0)->Arg(1)->Arg(4);

// The store write of a saved value, on the in-memory store (the frame commit is measured
// by prefs_bench).
void BM_SavedIntAssign(benchmark::State& state) {
    auto* saved = LoomkitRuntime::BindableIntSave::Create("bench.int", 0);
    int value = 0;
    // A first assignment before counting keeps the cost of the key's first write out of the
    // result.
    saved->Value(++value);
    {
        AllocationCounter counter(state);
        for (auto _ : state) { saved->Value(++value); }
    }
    Loomkit::ReferencePool::Release(saved);
    // The library may call this function several times with growing iteration counts; removing the
    // key lets each call start from the default.
    engine::PlayerPrefs::DeleteKey("bench.int");
}
BENCHMARK(BM_SavedIntAssign);

void BM_SavedDoubleAssign(benchmark::State& state) {
    auto* saved = LoomkitRuntime::BindableDoubleSave::Create("bench.double", 0.0);
    double value = 0.1;
    saved->Value(value);
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            // Adding a third gives a new value each time, without a short decimal form: 0.1, then
            // 0.4333..., then 0.7666...
            value += 1.0 / 3.0;
            saved->Value(value);
        }
    }
    Loomkit::ReferencePool::Release(saved);
    engine::PlayerPrefs::DeleteKey("bench.double");
}
BENCHMARK(BM_SavedDoubleAssign);

void BM_GetNodeFourPieces(benchmark::State& state) {
    Loomkit::DataNodeManager nodes;
    // The siblings give every level on the looked-up path a second child: World0 beside World1,
    // Guide beside Level, Cashier beside Station, Money beside Info. Each of the four pieces thus
    // has to be told apart from another name.
    for (const char* sibling :
         {"World0.Level", "World0.Task", "World1.Level.Station.Info", "World1.Level.Station.Money",
          "World1.Level.Cashier", "World1.Guide"}) {
        nodes.GetOrAddNode(sibling);
    }
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(nodes.GetNode("World1.Level.Station.Info"));
        }
    }
}
BENCHMARK(BM_GetNodeFourPieces);

}  // namespace

BENCHMARK_MAIN();
