// Characters walking through their movers on the salon floor: one frame of 30 and of 300
// walkers, each asked for its destination once a frame as a walking state does, a new random
// place picked on every arrival; and the same walkers driven by their state machines (walking
// state, animator gating the walk on its walk state). Heap allocations per frame are counted in
// steady state (the target is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_counter.h"
#include "bench/bench_salon.h"
#include "characters/movement/a_star_path_move.h"
#include "characters/states/subscriber_state_base.h"
#include "characters/states/walk_desination_state_base.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/app/null_platform.h"
#include "engine/core/behaviour.h"
#include "framework/core/fsm/fsm_manager.h"
#include "framework/core/pool/reference_pool.h"

namespace {

using namespace engine;
using BenchSalon::kFloorX;
using BenchSalon::kFloorZ;

// Draws a point on the floor at least 2 units in from each edge. Both floor sizes must be above 4
// for the range to hold.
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
    // Must not grow while walkers are under way, since the arrival callbacks hold references to
    // its elements. The benchmark fills it before the first frame.
    std::vector<Mover> movers;
    // Repeats the request every frame with an unchanged destination. When the callback reports an
    // arrival it replaces the destination, and the next request sends the walker there.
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
        // The agent is set up on the object before the mover is created from the same object's
        // transform.
        PathMove::AStarPathMove::SetupAgent(*o);
        walkers->movers.push_back({PathMove::AStarPathMove::Create(o->GetTransform()), AnyPlace()});
    }
    NullPlatform platform;
    for (int i = 0; i < 600; ++i) FrameLoop::RunFrame(platform);  // warm up: pools, paths, buffers
    int arrivals = 0;
    // Subtracts the warm-up's arrivals here and adds the final totals after the loop, leaving only
    // the measured ones: 40 before and 55 after give 15.
    for (const Mover& m : walkers->movers) arrivals -= m.arrivals;
    const long long before = AllocationCounter::SoFar();
    for (auto _ : state) FrameLoop::RunFrame(platform);
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCounter::SoFar() - before) /
                                         static_cast<double>(state.iterations());
    for (const Mover& m : walkers->movers) arrivals += m.arrivals;
    state.counters["arrivals_per_frame"] =
        static_cast<double>(arrivals) / static_cast<double>(state.iterations());
    // Hands the movers back while the salon still exists, as it is destroyed only on return. The
    // walkers' pointers are stale from here on, so no further frame may run.
    for (Mover& m : walkers->movers) Loomkit::ReferencePool::Release(m.move);
}
BENCHMARK(BM_MoversWalkingFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

// The state name "walk" is the one WanderState::CanWalk asks for, so renaming it in one place only
// would keep the customers from walking.
const char* const kController = R"({
  "parameters": [ {"name": "Speed", "type": "float"} ],
  "defaultState": "idle",
  "states": [ {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"} ],
  "transitions": [
    {"from": "idle", "to": "walk", "duration": 0.1, "conditions": [ {"parameter": "Speed", "mode": "greater", "threshold": 0.1} ]},
    {"from": "walk", "to": "idle", "duration": 0.1, "conditions": [ {"parameter": "Speed", "mode": "less", "threshold": 0.1} ]} ],
  "clips": [ {"name": "idle", "length": 2}, {"name": "walk", "length": 0.8} ]
})";

// Gives the walking state access to the mover and animator. Both must be assigned before the state
// machine starts, as the benchmark does; there is no animation relay, so that accessor returns
// null.
class Customer : public Behaviour, public CharacterStates::IWalkingCharacter {
public:
    PathMove::IPathMoveInterface* PathMover() const override { return move; }
    Animator* CharacterAnimator() const override { return animator; }
    AnimationEventRelay* AnimationRelay() const override { return nullptr; }
    PathMove::AStarPathMove* move = nullptr;
    Animator* animator = nullptr;
};

using StateBase = CharacterStates::SubscriberStateBase<Customer>;

// Walks to a random place once the walk animation runs, and on to the next on arrival.
class WanderState final : public CharacterStates::WalkDesinationStateBase<StateBase> {
protected:
    // Sets the new destination after the base class has entered, so nothing done there can replace
    // it.
    void OnEnter(IFsm* machine) override {
        WalkDesinationStateBase::OnEnter(machine);
        endTransform = TransformStruct(AnyPlace());
    }
    // Changes to the same state on purpose: entering it again runs OnEnter, which picks the next
    // place. The machine has no other state.
    void ArrivePos() override { ChangeState<WanderState>(fsm); }
    float WalkSpeed() const override { return 10.0f; }
    // Accepts either of two state names, of which this benchmark's controller defines only "walk".
    bool CanWalk() const override { return AnimatorStateIs(*animator, "walk", "walk vip"); }
};

void BM_WalkingStatesFrame(benchmark::State& state) {
    BenchSalon::Salon salon;
    Loomkit::FsmManager fsms;
    // Parsed once and shared by all the animators, so the crowd's size doesn't multiply the
    // parsing.
    const auto controller = AnimatorController::Parse(kController, "bench");
    std::vector<Customer*> customers;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        GameObject* o = GameObject::Create("customer");
        o->GetTransform()->Position(AnyPlace());
        PathMove::AStarPathMove::SetupAgent(*o);
        auto* c = o->AddComponent<Customer>();
        c->animator = o->AddComponent<Animator>();
        c->animator->Controller(controller);
        c->move = PathMove::AStarPathMove::Create(o->GetTransform());
        // The index gives each customer's machine its own name within the manager.
        fsms.CreateFsm<Customer>("CustomerFsm_" + std::to_string(i), c,
                                 {Loomkit::ReferencePool::Acquire<WanderState>()})
            ->Start<WanderState>();
        customers.push_back(c);
    }
    NullPlatform platform;
    // The manager is a local object, so each frame has to step it by hand. It runs before the
    // frame loop, so the states act first and use the time step left by the frame before.
    auto frame = [&] {
        fsms.Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
        FrameLoop::RunFrame(platform);
    };
    for (int i = 0; i < 600; ++i) frame();  // warm up: pools, paths, buffers
    const long long before = AllocationCounter::SoFar();
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCounter::SoFar() - before) /
                                         static_cast<double>(state.iterations());
    // Shuts the machines down before releasing the movers, because the states reach those movers
    // through their customers.
    fsms.Shutdown();
    for (Customer* c : customers) Loomkit::ReferencePool::Release(c->move);
}
BENCHMARK(BM_WalkingStatesFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
