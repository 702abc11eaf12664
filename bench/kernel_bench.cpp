// The framework kernel's hot paths side by side with what they replace:
//   fire + deliver of a queued event to 1, 4, 16 handlers   vs  direct virtual calls
//   Acquire + Release of a pooled object                    vs  new + delete
//   one frame of 1000 running state machines                vs  1000 direct virtual calls
//   two module lookups (GetModule<IEventManager>, <IDataNodeManager>)  vs  two kept pointers
//   two kept ModuleRefs (none once the modules are gone)                vs  two kept pointers
//   the player's gold through DataGood::GetCount            vs  a kept GoodInfo's count
// Each row shows ns per operation, the ratio to its baseline and the heap allocations per
// operation in steady state (the "allocs" counter).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "economy/data_good.h"
#include "economy/good_info.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/module_ref.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/fsm/fsm_manager.h"
#include "framework/core/pool/reference_pool.h"

namespace {

class TickArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<TickArg>(); }
    // Takes the instance from the reference pool and then sets its value. Whoever creates it must
    // pass it on: the pool benchmark calls Release itself, while the event benchmark hands it to
    // Fire and doesn't touch it again.
    static TickArg* Create(int value) {
        TickArg* e = Loomkit::ReferencePool::Acquire<TickArg>();
        e->value = value;
        return e;
    }
    // Returns the same id that Subscribe is given, so a fired TickArg is matched to the handlers
    // registered for its type.
    int Id() const override { return EventId(); }
    void Clear() override { value = 0; }
    int value = 0;
};

// Receives the event in its concrete type. With TickArg::Create(1), each delivery adds 1 to sum.
struct Counter {
    long sum = 0;
    void OnTick(void*, TickArg& e) { sum += e.value; }
};

}  // namespace

// The baselines' classes have external linkage and out-of-line members, so that the compiler
// cannot prove it has seen every override and must make a real virtual call.
struct Listener {
    // The listeners are owned as unique_ptr<Listener>, so a CountingListener is deleted through
    // this base and needs a virtual destructor.
    virtual ~Listener() = default;
    virtual void OnTick(int value) = 0;
};
struct CountingListener : Listener {
    long sum = 0;
    void OnTick(int value) override;
};
__attribute__((noinline)) void CountingListener::OnTick(int value) { sum += value; }

namespace {

void BM_EventFireAndDeliver(benchmark::State& state) {
    Loomkit::EventManager events;
    // Sized once, before any handler is bound. The handlers keep the counters' addresses, so
    // growing the vector afterwards would leave them dangling.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& counter : counters) {
        events.Subscribe(TickArg::EventId(),
                         Loomkit::GameEventHandler::Bind<&Counter::OnTick>(&counter));
    }
    events.Fire(nullptr, TickArg::Create(1));  // warm the pools and the queue
    events.Update(0.f, 0.f);
    {
        // The inner scope ends the counter's life before the teardown below, which keeps Shutdown
        // and ClearAll out of the figures.
        AllocationCounter allocations(state);
        for (auto _ : state) {
            // One iteration is one event queued by Fire and handed out by Update to every handler.
            // The /16 row is therefore the cost of 16 handler calls, not of one.
            events.Fire(nullptr, TickArg::Create(1));
            events.Update(0.f, 0.f);
        }
    }
    benchmark::DoNotOptimize(counters.front().sum);
    // This manager is a local object outside LoomkitEntry, so it is shut down by hand. The pools
    // are cleared after it, so that later benchmarks don't start with its leftovers.
    events.Shutdown();
    Loomkit::ReferencePool::ClearAll();
}
// The arguments must match those of BM_DirectVirtualCalls, and each value needs its own row in
// PrintTable, which pairs the runs by name and argument.
BENCHMARK(BM_EventFireAndDeliver)->Arg(1)->Arg(4)->Arg(16);

void BM_DirectVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < state.range(0); ++i) {
        listeners.push_back(std::make_unique<CountingListener>());
    }
    // Declared after the listeners are built, so their allocations come before it, and destroyed
    // before them, as locals go in reverse order.
    AllocationCounter allocations(state);
    for (auto _ : state) {
        for (auto& owned : listeners) {
            Listener* listener = owned.get();
            // Hides from the compiler which object the pointer refers to; otherwise it could work
            // out the type and call OnTick directly.
            benchmark::DoNotOptimize(listener);
            listener->OnTick(1);
        }
        // Makes the compiler treat memory as read here, so the sums have to be stored in every
        // iteration instead of being folded together.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectVirtualCalls)->Arg(1)->Arg(4)->Arg(16);

void BM_PoolAcquireRelease(benchmark::State& state) {
    // Puts one instance into the pool before counting starts, so the loop's first Create can reuse
    // it instead of allocating.
    Loomkit::ReferencePool::Release(TickArg::Create(0));
    {
        AllocationCounter allocations(state);
        for (auto _ : state) {
            TickArg* e = TickArg::Create(1);
            benchmark::DoNotOptimize(e);
            Loomkit::ReferencePool::Release(e);
        }
    }
    Loomkit::ReferencePool::ClearAll();
}
BENCHMARK(BM_PoolAcquireRelease);

// Does the same work as the pool benchmark, one TickArg given the value 1 and then disposed of,
// but through the heap.
void BM_NewDelete(benchmark::State& state) {
    AllocationCounter allocations(state);
    for (auto _ : state) {
        TickArg* e = new TickArg();
        e->value = 1;
        // Lets the pointer escape. C++ allows a compiler to drop a matching new and delete whose
        // object is never observed, which would leave an empty loop.
        benchmark::DoNotOptimize(e);
        delete e;
    }
}
BENCHMARK(BM_NewDelete);

struct Walker {};
// Does a single float addition per update, the same as Stepper::Step, so the gap between the two
// rows is the cost of the state machines.
class Walking final : public Loomkit::FsmState<Walker> {
protected:
    void OnUpdate(Loomkit::IFsm<Walker>*, float elapseSeconds, float) override {
        m_Walked += elapseSeconds;
    }

private:
    float m_Walked = 0.f;
};

void BM_FsmFrame1000(benchmark::State& state) {
    Loomkit::FsmManager fsms;
    // Sized up front because each machine is given the address of its walker as owner.
    std::vector<Walker> walkers(1000);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        // The index makes the names distinct, "Walker0" to "Walker999", as all the machines share
        // one owner type within one manager.
        fsms.CreateFsm<Walker>("Walker" + std::to_string(i), &walkers[i],
                               {Loomkit::ReferencePool::Acquire<Walking>()})
            ->Start<Walking>();
    }
    // Runs one frame uncounted, so that anything set up on the first update stays out of the
    // steady figures.
    fsms.Update(0.016f, 0.016f);
    {
        AllocationCounter allocations(state);
        // An iteration steps all 1000 machines, so 5000 ns in the table would mean 5 ns per
        // machine.
        for (auto _ : state) { fsms.Update(0.016f, 0.016f); }
    }
    fsms.Shutdown();
    Loomkit::ReferencePool::ClearAll();
}
BENCHMARK(BM_FsmFrame1000);

}  // namespace

struct Steppable {
    virtual ~Steppable() = default;
    virtual void Step(float elapseSeconds) = 0;
};
struct Stepper : Steppable {
    float walked = 0.f;
    void Step(float elapseSeconds) override;
};
__attribute__((noinline)) void Stepper::Step(float elapseSeconds) { walked += elapseSeconds; }

namespace {

// Steps 1000 objects by the same 0.016 as the state machine frame, so the two rows compare whole
// frame with whole frame.
void BM_DirectFrame1000(benchmark::State& state) {
    std::vector<std::unique_ptr<Steppable>> steppers;
    for (int i = 0; i < 1000; ++i) { steppers.push_back(std::make_unique<Stepper>()); }
    AllocationCounter allocations(state);
    for (auto _ : state) {
        for (auto& owned : steppers) {
            Steppable* stepper = owned.get();
            benchmark::DoNotOptimize(stepper);
            stepper->Step(0.016f);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectFrame1000);

// Reaching a service: the module behind an interface, and the player's gold through the goods
// module (node name built, node found), each against reading a pointer kept from before.
void BM_ModuleLookup(benchmark::State& state) {
    // Looks the event module up once before counting, to keep the work of its first lookup out of
    // the loop.
    Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    {
        AllocationCounter allocations(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>());
            benchmark::DoNotOptimize(Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>());
        }
    }
    Loomkit::LoomkitEntry::Shutdown();
}
BENCHMARK(BM_ModuleLookup);

void BM_KeptModulePointers(benchmark::State& state) {
    // Both pointers are fetched outside the loop and used only before Shutdown, since they may not
    // outlive the modules. The loop does little more than touch two locals, so ratios against this
    // baseline react to tiny changes.
    Loomkit::IEventManager* events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    Loomkit::IDataNodeManager* nodes =
        Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    {
        AllocationCounter allocations(state);
        for (auto _ : state) {
            benchmark::DoNotOptimize(events);
            benchmark::DoNotOptimize(nodes);
        }
    }
    Loomkit::LoomkitEntry::Shutdown();
}
BENCHMARK(BM_KeptModulePointers);

void BM_KeptModuleRefs(benchmark::State& state) {
    const Loomkit::ModuleRef<Loomkit::IEventManager> events =
        Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    const Loomkit::ModuleRef<Loomkit::IDataNodeManager> nodes =
        Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    {
        AllocationCounter allocations(state);
        for (auto _ : state) {
            // Get is called in every iteration, so the row shows the cost of reading through the
            // reference, not of building it.
            benchmark::DoNotOptimize(events.Get());
            benchmark::DoNotOptimize(nodes.Get());
        }
    }
    Loomkit::LoomkitEntry::Shutdown();
}
BENCHMARK(BM_KeptModuleRefs);

void BM_GoldRead(benchmark::State& state) {
    DataGood goods;
    goods.Init();
    // Creates the gold under the goods module's default key, where GetCount has to find it again
    // on each read.
    GoodInfo::Create(DataGood::GoodDefaultKey, GoodType::Gold, 120);
    double sum = 0;
    {
        AllocationCounter allocations(state);
        for (auto _ : state) {
            sum += goods.GetCount(GoodType::Gold);
            // Forces each partial sum to be produced, so the reads can't be merged or dropped.
            benchmark::DoNotOptimize(sum);
        }
    }
    Loomkit::LoomkitEntry::Shutdown();
    // Clears the preferences as well as the modules, so that a repeated run starts again from 120
    // and not from saved data.
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_GoldRead);

void BM_KeptGoodRead(benchmark::State& state) {
    // The pointer from Create is kept for the whole loop, so the baseline leaves out the search
    // for the good. It isn't used after Shutdown.
    GoodInfo* gold = GoodInfo::Create(DataGood::GoodDefaultKey, GoodType::Gold, 120);
    double sum = 0;
    {
        AllocationCounter allocations(state);
        for (auto _ : state) {
            sum += gold->Count();
            benchmark::DoNotOptimize(sum);
        }
    }
    Loomkit::LoomkitEntry::Shutdown();
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_KeptGoodRead);

// Collects the runs, then prints the side-by-side table: from the medians when the runs are
// repeated (also with aggregates-only output), else from the single runs.
class SideBySideReporter final : public benchmark::ConsoleReporter {
public:
    // Prints the usual console lines through the base class, then stores one row per benchmark.
    // With repetitions of 10, 12 and 14 ns, the row holds 14 after the last single run, until the
    // median of 12 replaces it.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Drops the other aggregates, such as the mean and standard deviation, which would
            // otherwise overwrite the row.
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            Row& row = m_Rows[BaseName(run)];
            // Once a median is stored, a single run can't replace it.
            if (row.median && !median) continue;
            row.median = median;
            // The adjusted time is per iteration in the benchmark's own time unit. It is
            // nanoseconds here because no benchmark in this file sets another; one that did would
            // be printed wrongly under "ns/op".
            row.nanoseconds = run.GetAdjustedRealTime();
            const auto allocs = run.counters.find("allocs");
            row.allocations = allocs == run.counters.end() ? 0.0 : double(allocs->second);
        }
    }

    // Call it after the runs have finished, as it reads only what ReportRuns stored. The names
    // must equal the BaseName keys exactly, or the row is left out.
    void PrintTable() const {
        const std::pair<const char*, const char*> rows[] = {
            {"BM_EventFireAndDeliver/1", "BM_DirectVirtualCalls/1"},
            {"BM_EventFireAndDeliver/4", "BM_DirectVirtualCalls/4"},
            {"BM_EventFireAndDeliver/16", "BM_DirectVirtualCalls/16"},
            {"BM_PoolAcquireRelease", "BM_NewDelete"},
            {"BM_FsmFrame1000", "BM_DirectFrame1000"},
            {"BM_ModuleLookup", "BM_KeptModulePointers"},
            {"BM_KeptModuleRefs", "BM_KeptModulePointers"},
            {"BM_GoldRead", "BM_KeptGoodRead"},
        };
        std::printf("\n%-28s %12s %-26s %12s %8s %8s\n", "operation", "ns/op", "baseline", "ns/op",
                    "ratio", "allocs");
        for (const auto& [name, baseline] : rows) {
            const auto measured = m_Rows.find(name);
            const auto reference = m_Rows.find(baseline);
            // A filter may have run only one side of a pair: "BM_Gold" matches BM_GoldRead but not
            // BM_KeptGoodRead, so that row is skipped.
            if (measured == m_Rows.end() || reference == m_Rows.end()) { continue; }
            // The ratio is the operation over its baseline: 50 ns against 2 ns prints 25.00. The
            // allocations and the "(medians)" mark are taken from the operation, not the baseline.
            std::printf("%-28s %12.1f %-26s %12.1f %8.2f %8.2f%s\n", name,
                        measured->second.nanoseconds, baseline, reference->second.nanoseconds,
                        measured->second.nanoseconds / reference->second.nanoseconds,
                        measured->second.allocations, measured->second.median ? " (medians)" : "");
        }
        PrintPoolVerdict();
    }

private:
    struct Row {
        double nanoseconds = 0.0;
        double allocations = 0.0;
        bool median = false;
    };

    // Joins only the function name and its arguments, as in "BM_EventFireAndDeliver/4". The
    // library's full name may also carry parts such as the minimum time or repetitions, which
    // would break the lookup in PrintTable.
    static std::string BaseName(const Run& run) {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
    }

    void PrintPoolVerdict() const {
        const auto pool = m_Rows.find("BM_PoolAcquireRelease");
        const auto heap = m_Rows.find("BM_NewDelete");
        if (pool == m_Rows.end() || heap == m_Rows.end()) { return; }
        // Turned round from the table's ratio, heap over pool. With heap 20 and pool 10 it prints
        // "2.00x faster"; with heap 10 and pool 20 the ratio 0.5 is inverted to print "2.00x
        // SLOWER".
        const double ratio = heap->second.nanoseconds / pool->second.nanoseconds;
        std::printf("\npool acquire+release %.1f ns, new+delete %.1f ns: the pool is %.2fx %s\n",
                    pool->second.nanoseconds, heap->second.nanoseconds,
                    ratio >= 1.0 ? ratio : 1.0 / ratio, ratio >= 1.0 ? "faster" : "SLOWER");
    }

    // Gathers rows across calls, because the library reports the benchmarks in several batches.
    std::map<std::string, Row> m_Rows;
};

}  // namespace

// Written out instead of using BENCHMARK_MAIN, because the reporter must outlive the runs for its
// table to be printed after them.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SideBySideReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
