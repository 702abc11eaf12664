// The game writes two preference keys every frame. Measures what a frame pays for them (the
// store keeps them in memory and hands the changed keys to its writer thread at most once a
// second), what one hand-over costs (the frame's own, and one that wakes the writer), what a
// committed transaction costs, whether the type column's CHECK constraint costs anything, and
// the plain approach for comparison: each write its own autocommit with synchronous=FULL.
#include "bench/allocation_counter.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_connection.h"
#include "engine/prefs/sqlite_statement.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// On the build's disk rather than a memory file system, so that syncs cost what they cost.
std::string BenchFile(const std::string& name) {
    const auto folder =
        std::filesystem::current_path() / ("prefs-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / name).string();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file + suffix);
    return file;
}

void RemoveBenchFolder(const std::string& file) {
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}

// The two per-frame keys as the game writes them: a float and a long kept as text.
void WriteFrame(engine::PrefStore& store, int frame) {
    char ticks[32];
    std::snprintf(ticks, sizeof ticks, "%lld", 639342054501115703LL + frame);
    store.SetFloat("gamePlayTime", static_cast<float>(frame) / 60.0f);
    store.SetString("OfflineTime", ticks);
}

// A frame of the game: two writes and the frame's end, a hand-over about once a second.
void BM_Frame(benchmark::State& state) {
    const std::string file = BenchFile("frame.db");
    {
        engine::PrefStore store(file);
        int frame = 0;
        WriteFrame(store, frame);
        store.Save();
        AllocationCounter allocations(state);
        for (auto _ : state) {
            WriteFrame(store, ++frame);
            store.CommitFrame();
        }
        state.counters["commits"] = static_cast<double>(store.Commits());
    }
    RemoveBenchFolder(file);
}

// The frame's hand-over to the writer as steady play makes it, once a commit interval (here a
// tenth of a second, so that the bench takes seconds) amid frames that hand nothing over: the
// writer dozes until its alarm and is not woken. Also counted: the hand-overs that had to wake
// it (none is the aim) and the commits.
void BM_HandOver(benchmark::State& state) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    constexpr auto kInterval = 100ms;
    const std::string file = BenchFile("handover.db");
    {
        engine::PrefStore store(file, engine::DamagedSave::KeepAside, kInterval);
        // The store's clock moves by the interval at the measured frame only, so that exactly
        // that frame hands over; the writer's alarm keeps to the real clock.
        Clock::time_point storeNow = Clock::now();
        store.UseClock([&storeNow] { return storeNow; });
        int frame = 0;
        WriteFrame(store, frame);
        store.Save();
        Clock::time_point due = Clock::now() + kInterval;
        // Frames until the next hand-over is due, then the frame that hands over: its time.
        auto handOver = [&] {
            while (Clock::now() < due) {
                WriteFrame(store, ++frame);
                store.CommitFrame();
            }
            storeNow += kInterval;
            WriteFrame(store, ++frame);
            const auto start = Clock::now();
            store.CommitFrame();
            const auto end = Clock::now();
            due = end + kInterval;
            return std::chrono::duration<double>(end - start).count();
        };
        for (int warm = 0; warm < 3; ++warm) handOver();  // both batches of the writer grown
        const std::uint64_t wakeUps = store.WriterWakeUps();
        const std::uint64_t commits = store.Commits();
        {
            AllocationCounter allocations(state);
            for (auto _ : state) state.SetIterationTime(handOver());
        }
        std::this_thread::sleep_for(kInterval);  // the last alarm
        state.counters["wake_ups"] = benchmark::Counter(
            static_cast<double>(store.WriterWakeUps() - wakeUps), benchmark::Counter::kAvgIterations);
        state.counters["commits"] = benchmark::Counter(
            static_cast<double>(store.Commits() - commits), benchmark::Counter::kAvgIterations);
    }
    RemoveBenchFolder(file);
}

// The hand-over that wakes the writer at once (pause, background, low memory): the system
// call of the wake-up is most of it.
void BM_HandOverWakingTheWriter(benchmark::State& state) {
    const std::string file = BenchFile("handover-now.db");
    {
        engine::PrefStore store(file);
        int frame = 0;
        WriteFrame(store, frame);
        store.Save();
        AllocationCounter allocations(state);
        for (auto _ : state) {
            WriteFrame(store, ++frame);
            const auto start = std::chrono::steady_clock::now();
            store.CommitNow();
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            store.Save();
        }
    }
    RemoveBenchFolder(file);
}

// A frame's changes written and waited for: the commit the writer thread does once a second.
void BM_Committed(benchmark::State& state) {
    const std::string file = BenchFile("committed.db");
    {
        engine::PrefStore store(file);
        int frame = 0;
        WriteFrame(store, frame);
        store.Save();
        AllocationCounter allocations(state);
        for (auto _ : state) {
            WriteFrame(store, ++frame);
            store.Save();
        }
    }
    RemoveBenchFolder(file);
}

// The store's transaction of two upserts, on a table with or without the type CHECK.
void BM_TransactionTypeCheck(benchmark::State& state) {
    const bool check = state.range(0) != 0;
    const std::string file = BenchFile("check.db");
    {
        engine::SqliteConnection connection(file, engine::SqliteOpenMode::ReadWriteCreate);
        connection.QueryText("PRAGMA journal_mode = WAL");
        connection.Execute("PRAGMA synchronous = NORMAL");
        connection.Execute(std::string("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                                       " type TEXT NOT NULL") +
                           (check ? " CHECK (type IN ('int','float','string'))" : "") + ", value)");
        engine::SqliteStatement begin(connection, "BEGIN IMMEDIATE");
        engine::SqliteStatement commit(connection, "COMMIT");
        engine::SqliteStatement upsert(
            connection, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
        int frame = 0;
        AllocationCounter allocations(state);
        for (auto _ : state) {
            ++frame;
            begin.Run();
            upsert.BindBorrowedText(1, "gamePlayTime").BindBorrowedText(2, "float");
            upsert.BindDouble(3, frame / 60.0).Run();
            upsert.BindBorrowedText(1, "Good_0_0").BindBorrowedText(2, "int");
            upsert.BindInt64(3, frame * 3).Run();
            commit.Run();
        }
    }
    RemoveBenchFolder(file);
}

void BM_AutocommitSynchronousFull(benchmark::State& state) {
    const std::string file = BenchFile("autocommit.db");
    {
        engine::SqliteConnection connection(file, engine::SqliteOpenMode::ReadWriteCreate);
        connection.Execute("PRAGMA synchronous = FULL");
        connection.Execute(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
            " type TEXT NOT NULL CHECK (type IN ('int','float','string')), value)");
        engine::SqliteStatement upsert(
            connection, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            upsert.BindText(1, "gamePlayTime").BindText(2, "float").BindDouble(3, frame / 60.0);
            upsert.Run();
            upsert.BindText(1, "Good_0_0")
                .BindText(2, "string")
                .BindText(3, std::to_string(frame * 3));
            upsert.Run();
        }
    }
    RemoveBenchFolder(file);
}

}  // namespace

BENCHMARK(BM_Frame)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_HandOver)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HandOverWakingTheWriter)
    ->UseManualTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Committed)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_TransactionTypeCheck)
    ->ArgName("check")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AutocommitSynchronousFull)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
