// The whole headless frame loop: the real start scene in process on a real save file, run to
// the salon of world 1 being shown and played, then N steady frames. Reports the time of a
// frame, its heap allocations on every thread (and on the main thread alone), and the bytes
// the process writes per second of play, which are the save's writes in steady play.
//
//   headless   the save's clock is the real one, as in `salon --headless`
//   window     the save's clock follows the game's, as in a window where play runs in real time
#include "bench/allocation_counter.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/time.h"
#include "support/salon_harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Bytes this process has handed to write-like system calls so far (every thread).
long long BytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string field;
    long long value = 0;
    while (io >> field >> value)
        if (field == "wchar:") return value;
    return 0;
}

void RunSteadyFrames(benchmark::State& state, bool windowClock) {
    testsupport::SalonHarness::Options options;
    options.saveFile = true;
    testsupport::SalonHarness salon(options);
    if (!salon.RunToBattle(30.0)) {
        state.SkipWithError("the game did not reach play");
        return;
    }
    if (windowClock) {
        engine::PlayerPrefs::Store().UseClock([] {
            return engine::PrefStore::Clock::time_point(
                std::chrono::duration_cast<engine::PrefStore::Clock::duration>(
                    std::chrono::duration<double>(engine::Time::UnscaledTime())));
        });
    }
    salon.Step(600);  // the launch's last work, the first hand-overs and the pools filled

    const std::uint64_t commits = engine::PlayerPrefs::Store().Commits();
    const double playStart = engine::Time::UnscaledTime();
    const long long bytesStart = BytesWritten();
    {
        AllocationCounter allocations(state);
        for (auto _ : state) salon.Step();
    }
    engine::PlayerPrefs::Save();
    const double played = engine::Time::UnscaledTime() - playStart;
    state.counters["save_bytes_per_play_s"] =
        static_cast<double>(BytesWritten() - bytesStart) / played;
    state.counters["commits_per_play_s"] =
        static_cast<double>(engine::PlayerPrefs::Store().Commits() - commits) / played;
}

// From the start scene to play, frame by frame: the slowest frame shows whether the launch's
// work (the navigation scan above all) keeps to its share of a frame.
void BM_LaunchToPlay(benchmark::State& state) {
    double slowest = 0.0;
    long long frames = 0;
    for (auto _ : state) {
        testsupport::SalonHarness salon;
        frames = 0;
        while (!salon.InBattle() && frames < 600) {
            const auto start = std::chrono::steady_clock::now();
            salon.Step();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            if (frames > 0) slowest = std::max(slowest, took.count());  // not the first build
            ++frames;
        }
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["frames_to_play"] = static_cast<double>(frames);
}

void BM_SteadyFrameHeadless(benchmark::State& state) { RunSteadyFrames(state, false); }
void BM_SteadyFrameWindowClock(benchmark::State& state) { RunSteadyFrames(state, true); }

}  // namespace

BENCHMARK(BM_LaunchToPlay)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrameHeadless)
    ->Iterations(36000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrameWindowClock)
    ->Iterations(36000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
