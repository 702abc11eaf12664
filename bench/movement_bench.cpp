// Characters walking through their movers on the salon floor: one frame of 30 and of 300
// walkers, each asked for its destination once a frame as a walking state does, a new random
// place picked on every arrival. Heap allocations per frame are counted in steady state (the
// target is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_counter.h"
#include "bench/bench_salon.h"
#include "characters/movement/a_star_path_move.h"
#include "engine/app/null_platform.h"
#include "engine/core/behaviour.h"
#include "framework/core/pool/reference_pool.h"

namespace {

using namespace engine;
using BenchSalon::kFloorX;
using BenchSalon::kFloorZ;

Vector3 AnyPlace() {
    return {Random::Range(2.0f, kFloorX - 2.0f), 0.0f, Random::Range(2.0f, kFloorZ - 2.0f)};
}

struct Mover {
    PathMove::AStarPathMove* move = nullptr;
    Vector3 destination;
    int arrivals = 0;
};

// Steps every walker's mover before the agents move, as the state machines do.
class Walkers : public Behaviour {
public:
    std::vector<Mover> movers;
    void Update() override {
        for (Mover& m : movers)
            m.move->SetDestination(
                m.destination, 6.0f, [&m] { Arrive(m); }, 0.0f);
    }
    static void Arrive(Mover& m) {
        ++m.arrivals;
        m.destination = AnyPlace();
    }
};

void BM_MoversWalkingFrame(benchmark::State& state) {
    BenchSalon::Salon salon;
    auto* walkers = GameObject::Create("walkers")->AddComponent<Walkers>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("walker");
        o->GetTransform()->Position(AnyPlace());
        PathMove::AStarPathMove::SetupAgent(*o);
        walkers->movers.push_back({PathMove::AStarPathMove::Create(o->GetTransform()), AnyPlace()});
    }
    NullPlatform platform;
    for (int i = 0; i < 600; ++i) FrameLoop::RunFrame(platform);  // warm up: pools, paths, buffers
    int arrivals = 0;
    for (const Mover& m : walkers->movers) arrivals -= m.arrivals;
    const long long before = AllocationCounter::SoFar();
    for (auto _ : state) FrameLoop::RunFrame(platform);
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCounter::SoFar() - before) /
                                         static_cast<double>(state.iterations());
    for (const Mover& m : walkers->movers) arrivals += m.arrivals;
    state.counters["arrivals_per_frame"] =
        static_cast<double>(arrivals) / static_cast<double>(state.iterations());
    for (Mover& m : walkers->movers) Loomkit::ReferencePool::Release(m.move);
}
BENCHMARK(BM_MoversWalkingFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
