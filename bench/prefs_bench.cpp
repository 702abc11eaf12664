// The game writes two preference keys every frame. Compares the frame's cost
// with the store (one WAL transaction per frame, committed on the writer thread)
// against the plain approach: each write its own autocommit with synchronous=FULL.
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_connection.h"
#include "engine/prefs/sqlite_statement.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <string>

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

void WriteFrame(engine::PrefStore& store, int frame) {
    store.SetFloat("gamePlayTime", static_cast<float>(frame) / 60.0f);
    store.SetString("Good_0_0", std::to_string(frame * 3));
}

// What a frame pays: the writer is idle at the frame's end, as it is between real frames.
void BM_FrameHandOver(benchmark::State& state) {
    const std::string file = BenchFile("handover.db");
    {
        engine::PrefStore store(file);
        int frame = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            WriteFrame(store, ++frame);
            store.CommitFrame();
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            store.Save();
        }
    }
    RemoveBenchFolder(file);
}

// The frame's transaction written and waited for.
void BM_FrameCommitted(benchmark::State& state) {
    const std::string file = BenchFile("committed.db");
    {
        engine::PrefStore store(file);
        int frame = 0;
        for (auto _ : state) {
            WriteFrame(store, ++frame);
            store.Save();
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

BENCHMARK(BM_FrameHandOver)->UseManualTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameCommitted)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_AutocommitSynchronousFull)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
