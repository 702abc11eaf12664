// The world model's per-frame work in steady play — tasks posted, taken and ended on the task
// board, the money production rate the ad-reward pickups read, guide progress checks — with
// the heap allocations each makes (the "allocs" counter, per iteration; the target is 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "bench/allocation_counter.h"
#include "economy/config/game_config_tables.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/runtime/data/data_table_loader.h"
#include "world/data_world.h"
#include "world/game_event_info.h"
#include "world/i_receive_tasker_interface.h"
#include "world/i_send_task_interface.h"
#include "world/mission_data.h"
#include "world/mission_info.h"
#include "world/world_info.h"

namespace {

class Station final : public ISendTaskInterface {
public:
    void CompleteMission(MissionInfo*) override { ++ended; }
    void FailMission(MissionInfo*) override { ++ended; }
    long ended = 0;

protected:
    bool GetMissionData(MissionInfo*, const std::type_info& type, const std::string&,
                        void* answer) override {
        return Answer<int>(type, answer, 1);
    }
};

class Worker final : public IReceiveTaskerInterface {
public:
    void ChangeReceiver() override {}
    void CompleteMission(MissionInfo*) override {}
    void FailMission(MissionInfo*) override {}
};

// The salon of a played world: the shipped tables and the world record.
DataWorld& StartWorld() {
    GameConfigTables::Register();
    LoomkitRuntime::DataTableLoader::LoadAllDataTables(
        *Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>(),
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "Config")
            .string());
    static DataWorld world;
    world.Init();
    world.Load();
    return world;
}

void StopWorld() {
    Loomkit::LoomkitEntry::Shutdown();
    engine::PlayerPrefs::DeleteAll();
}

// Ten stations keep a task each on the board; every iteration one is taken, worked and done,
// and its station posts the next one.
void BM_TaskTakenAndDone(benchmark::State& state) {
    DataWorld& world = StartWorld();
    MissionData* board = world.WorldInfo()->MissionData();
    std::vector<Station> stations(10);
    Worker worker;
    for (Station& s : stations) board->SendMission(MissionType::PlayWork, &s, 0);
    std::size_t next = 0;
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            MissionInfo* task = board->UnReceiveMissionList().front();
            board->ReceiveMission(task, &worker);
            benchmark::DoNotOptimize(task->GetMissionDataInfo<int>(""));
            board->CompleteMission(task);
            board->SendMission(MissionType::PlayWork, &stations[next++ % stations.size()], 0);
        }
    }
    StopWorld();
}
BENCHMARK(BM_TaskTakenAndDone);

void BM_ProduceSpeed(benchmark::State& state) {
    DataWorld& world = StartWorld();
    {
        AllocationCounter counter(state);
        for (auto _ : state) benchmark::DoNotOptimize(world.WorldInfo()->GetProduceSpeedSec());
    }
    StopWorld();
}
BENCHMARK(BM_ProduceSpeed);

// What the guide markers ask of every event each frame.
void BM_GuideProgressChecks(benchmark::State& state) {
    DataWorld& world = StartWorld();
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            int started = 0;
            for (GameEventInfo* e : world.WorldInfo()->AllGameEventList()) {
                started +=
                    e->Progress() == GameEventProgress::Start && e->TipTimeKeepData() == nullptr;
            }
            benchmark::DoNotOptimize(started);
        }
    }
    StopWorld();
}
BENCHMARK(BM_GuideProgressChecks);

}  // namespace

BENCHMARK_MAIN();
