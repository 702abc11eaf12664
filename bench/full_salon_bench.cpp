// The full salon of world 1, the game in process: every station bought and levelled, all four
// employees hired, the cashier at the till, the robot's time running, the spawners sending
// washing, mask and VIP customers, and a stand-in worker doing the player's share of the work
// (it works each place that waits, for the place's work time, and picks up every pile) so
// that the stations stay busy and the queues keep moving. A frame is the whole headless frame:
// the simulation and the UI pass, no drawing.
//
//   BM_FullSalonFrame       µs and heap allocations per steady frame (every thread, and the
//                           frame's own), with the crowd counted; headless_x is how many times
//                           faster than real time a 60 Hz game runs at that frame time
//   BM_CrowdedSalonFrame/N  the same salon with N customers more sent in at the door: how a
//                           frame grows from 30 to 300 customers
#include "app/lauch.h"
#include "bench/allocation_counter.h"
#include "bench/served_salon.h"
#include "characters/custom/customer_registry.h"
#include "characters/staff/staff_registry.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/customer_entrance.h"
#include "scene/world_bind.h"
#include "scene/world_entity.h"
#include "support/prepared_save.h"
#include "support/salon_harness.h"
#include "support/stand_in_worker.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kEmployees = 4;  // the HR room's highest hire level
constexpr double kFrameSeconds = 1.0 / 60.0;

testsupport::SalonHarness::Options FullSalonSave() {
    testsupport::SalonHarness::Options options;
    const auto everything = testsupport::PreparedSave("--world 1 --all --take-start-money");
    options.prepareSave = [everything] {
        everything();
        engine::PlayerPrefs::SetInt("<Root>.World1.HRRoom.HR_Level_HireInfo", kEmployees);
    };
    return options;
}

using BenchSalon::Customers;
int Employees() { return static_cast<int>(StaffRegistry::Instance().Employees().size()); }

struct FullSalon : BenchSalon::ServedSalon {
    FullSalon() : ServedSalon(FullSalonSave()) {}

    // Washing customers sent in at the door through the spawners' own entrance (each of a
    // template drawn from the customer kinds, as the spawners draw them).
    void SendIn(int count) const {
        for (int i = 0; i < count; ++i)
            CustomerEntrance::Show(ConstClassValue::CustomerType::WashHair,
                                   world->Bind()->CustomSpawn);
    }
};

// Runs the measured frames; counts allocations over them and the crowd on average.
void MeasureFrames(benchmark::State& state, FullSalon& full) {
    long long customers = 0;
    long long employees = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        AllocationCounter allocations(state);
        for (auto _ : state) {
            full.Frame();
            customers += Customers();
            employees += Employees();
        }
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["customers"] = static_cast<double>(customers) / frames;
    state.counters["employees"] = static_cast<double>(employees) / frames;
    // Times faster than real time: the frames' game time over their wall time.
    state.counters["headless_x"] = kFrameSeconds * frames / wall.count();
}

void BM_FullSalonFrame(benchmark::State& state) {
    FullSalon full;
    if (!full.Start(state)) return;
    full.SendIn(16);
    // Half an hour of play: every route walked, the pools and lists grown to the crowd (the
    // entity pool keeps instances per customer template, so it takes a while to see the most
    // of each kind at once).
    full.Frames(60 * 1800);
    MeasureFrames(state, full);
}
BENCHMARK(BM_FullSalonFrame)
    ->Iterations(6000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_CrowdedSalonFrame(benchmark::State& state) {
    FullSalon full;
    if (!full.Start(state)) return;
    full.Frames(60 * 60);  // the salon's own crowd in
    full.SendIn(static_cast<int>(state.range(0)));
    full.Frames(60);  // the newcomers' walks begun
    MeasureFrames(state, full);
}
BENCHMARK(BM_CrowdedSalonFrame)
    ->ArgName("sent_in")
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
