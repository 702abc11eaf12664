// The economy's per-frame work — gold collected with its change event delivered, buff checks
// of the player and staff, the last-seen timestamp refresh, stopwatch reads — with the heap
// allocations each makes (the "allocs" counter, per iteration).
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "economy/data_buff.h"
#include "economy/data_off_line.h"
#include "economy/good_info.h"
#include "economy/show_goods_change_event_args.h"
#include "economy/time_keep_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"

namespace {

// A money pile landing: the world's gold grows and the gold display hears of it next step.
void BM_GoldCollectedAndAnnounced(benchmark::State& state) {
    auto* nodes = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    auto* events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    GoodInfo* gold = GoodInfo::Create("Gold_1", GoodType::Gold, 0, nodes->GetOrAddNode("World1"));
    double shown = 0;
    int token = 0;
    events->Subscribe(
        ShowGoodsChangeEventArgs::EventId(),
        Loomkit::GameEventHandler::Bind(&token, [&shown](void*, Loomkit::GameEventArgs& e) {
            shown += static_cast<ShowGoodsChangeEventArgs&>(e).AddCount();
        }));
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            gold->AddCount(5);
            Loomkit::LoomkitEntry::Update(0, 0);
        }
    }
    benchmark::DoNotOptimize(shown);
    Loomkit::LoomkitEntry::Shutdown();
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_GoldCollectedAndAnnounced);

// What a character asks of the buffs every frame.
void BM_BuffCheck(benchmark::State& state) {
    GameBuff::DataBuff buffs;
    buffs.Init();
    buffs.Load();
    buffs.AddBuffTime(GameBuff::BuffType::Speed, 3600);
    float ratio = 0;
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            if (buffs.CheckActive(GameBuff::BuffType::Speed))
                ratio += buffs.GetBuffRatio(GameBuff::BuffType::Speed);
            benchmark::DoNotOptimize(buffs.CheckActive(GameBuff::BuffType::Auto));
        }
    }
    benchmark::DoNotOptimize(ratio);
    Loomkit::LoomkitEntry::Shutdown();
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_BuffCheck);

// The last-seen timestamp, rewritten every frame.
void BM_OfflineRefresh(benchmark::State& state) {
    DataOffLine offLine;
    offLine.Init();
    offLine.Load();
    {
        AllocationCounter counter(state);
        for (auto _ : state) offLine.OnUpdate(0, 0);
    }
    Loomkit::LoomkitEntry::Shutdown();
    engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_OfflineRefresh);

// A waiting customer or station reading its stopwatch.
void BM_StopwatchProgress(benchmark::State& state) {
    engine::Time::FixedFrameDelta(1.0f / 60.0f);
    TimeKeepData* watch = TimeKeepData::Create(1e9f, true);
    float sum = 0;
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            engine::Time::BeginFrame(0);
            sum += watch->Progress() + watch->LeftTime();
        }
    }
    benchmark::DoNotOptimize(sum);
    Loomkit::ReferencePool::Release(watch);
    engine::Time::Reset();
}
BENCHMARK(BM_StopwatchProgress);

}  // namespace

BENCHMARK_MAIN();
