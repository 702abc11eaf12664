// Customers in a full salon: the game in process on a fully bought world 1, its spawners
// sending customers, a stand-in worker doing every station's and the till's work the moment a
// customer waits there, so that customers keep walking, queueing, lying, sitting, dancing,
// paying and leaving. Reported: the frame with about 30 customers (target under 60 µs of
// customer cost over the same salon without customers, and no heap allocation per frame), and
// how a frame grows with customers walking at once (30 to 300); and the frame of that salon while
// a quarrel waits at the quarrel spot (read against the full salon's, no heap allocation per
// frame either).
#include "app/lauch.h"
#include "bench/allocation_counter.h"
#include "bench/served_salon.h"
#include "characters/custom/custom_entity.h"
#include "characters/custom/customer_registry.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/create_customer_child.h"
#include "scene/quarrel_child.h"
#include "scene/spawn_data.h"
#include "scene/world_bind.h"
#include "scene/world_entity.h"
#include "support/prepared_save.h"
#include "support/salon_harness.h"
#include "support/stand_in_worker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

namespace {

testsupport::SalonHarness::Options FullSalon() {
    testsupport::SalonHarness::Options options;
    options.prepareSave = testsupport::PreparedSave("--world 1 --all --take-start-money");
    return options;
}

WorldEntity* Shown() { return Lauch::Entity->GetEntity<WorldEntity>(); }

void Spawn(const WorldEntity& world, int count, bool quarrel = false) {
    engine::Transform* door = world.Bind()->CustomSpawn;
    engine::GameObject* model = engine::Resources::LoadTemplate("Templates/Characters/Customer1");
    for (int i = 0; i < count; ++i) {
        auto* data =
            SpawnData::Create<CustomData>(TransformStruct(door->Position(), door->EulerAngles()));
        data->IsQuarel = quarrel;
        Lauch::Entity->ShowEntityOfType("CustomEntity", "Customer1", nullptr, model,
                                        std::any(data));
    }
}

using BenchSalon::Customers;

// Allocations per frame on every thread and on the frame's own thread.
struct Allocations {
    long long all = allocation_count::Total();
    long long main = allocation_count::ThisThread();
};

void Report(benchmark::State& state, const Allocations& before, int customers) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocation_count::Total() - before.all) / frames);
    state.counters["allocs/frame_main"] = benchmark::Counter(
        static_cast<double>(allocation_count::ThisThread() - before.main) / frames);
    state.counters["customers"] = customers;
}

// The salon in steady play: spawners on, the stand-in worker serving, ~30 customers about.
void BM_FullSalonFrame(benchmark::State& state) {
    BenchSalon::ServedSalon served{FullSalon()};
    if (!served.Start(state)) return;
    Spawn(*served.world, 16);
    // Warm up: rounds of every route, so that the pools (of customers too) and lists have grown.
    served.Frames(60 * 240);
    long long customers = 0;
    const Allocations before;
    for (auto _ : state) {
        served.Frame();
        customers += Customers();
    }
    Report(state, before, static_cast<int>(customers / std::max<long long>(1, state.iterations())));
}
BENCHMARK(BM_FullSalonFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The same salon with its spawners stopped and no customer: the frame the customers' cost is
// read against.
void BM_EmptySalonFrame(benchmark::State& state) {
    BenchSalon::ServedSalon served{FullSalon()};
    if (!served.Start(state)) return;
    for (CreateCustomerChild* spawner : served.world->GetEntitiesChild<CreateCustomerChild>())
        spawner->guideIsFinish = false;
    served.Frames(600);
    const Allocations before;
    for (auto _ : state) served.Frame();
    Report(state, before, Customers());
}
BENCHMARK(BM_EmptySalonFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The full salon while a quarrel waits and nobody settles it: the quarreller argues at the spot,
// the customer at place 3 of the washing queue argues back and those behind it are held.
void BM_QuarrelWaitingFrame(benchmark::State& state) {
    using ModuleWorkType = ConstClassValue::ModuleWorkType;
    BenchSalon::ServedSalon served{FullSalon()};
    if (!served.Start(state)) return;
    QuarrelChild* spot = served.world->GetLeiSureModule<QuarrelChild>();
    served.worker->Skip(spot);
    Spawn(*served.world, 16);
    served.Frames(60 * 240);
    if (spot->QuarrelState() == ModuleWorkType::Leisure) Spawn(*served.world, 1, true);
    served.salon.RunUntil(
        [&] {
            served.worker->Work(engine::Time::DeltaTime());
            return spot->QuarrelState() == ModuleWorkType::WaitWork;
        },
        60.0);
    served.Frames(120);
    long long customers = 0;
    const Allocations before;
    for (auto _ : state) {
        served.Frame();
        customers += Customers();
    }
    Report(state, before, static_cast<int>(customers / std::max<long long>(1, state.iterations())));
    state.counters["quarrel_waits"] = spot->QuarrelState() == ModuleWorkType::WaitWork ? 1 : 0;
}
BENCHMARK(BM_QuarrelWaitingFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// N washing customers sent in at once, all walking to their places in the washing queue (the
// frames of their first seconds); they are sent again every round.
void BM_CustomersWalkingAtOnce(benchmark::State& state) {
    testsupport::SalonHarness salon;
    salon.RunToBattle();
    WorldEntity* world = Shown();
    if (world == nullptr) {
        state.SkipWithError("no world shown");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    Spawn(*world, count);
    salon.Step(30);  // their walk animations begin
    const Allocations before;
    for (auto _ : state) salon.Step();
    Report(state, before, Customers());
}
BENCHMARK(BM_CustomersWalkingAtOnce)
    ->Arg(30)
    ->Arg(300)
    ->Iterations(120)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
