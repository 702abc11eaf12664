// The play screens' own share of a frame: the main screen's update (buff rows, the VIP and
// quarrel arrows, the world buttons) while both timed buffs run, the frame's text refresh
// included. Heap allocations per frame are counted in steady state (the target is none).
//
//   buffs_running:0  no buff runs: the rows stay hidden
//   buffs_running:1  the speed and work-speed buffs run: both rows show their time left, which
//                    changes once a second of the framework clock and is laid out again then
//
// The guide tip's update on a new salon: the first step's marker is shown, the tip shows its
// text and points the arrow from the player (the text is looked up when the step changes only).
#include "app/lauch.h"
#include "bench/allocation_counter.h"
#include "economy/data_buff.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/runtime/ui/ui_component.h"
#include "support/salon_harness.h"
#include "ui/ui_guide_tip.h"
#include "ui/ui_main.h"
#include "ui/ui_main_binds.h"
#include "ui/widgets/custom_label.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void RunMainScreen(benchmark::State& state, bool buffsRunning) {
    testsupport::SalonHarness::Options options;
    options.utcNow = 638'000'000'000'000'000LL;
    testsupport::SalonHarness salon(options);
    if (!salon.RunToBattle(30.0)) {
        state.SkipWithError("the game did not reach play");
        return;
    }
    UIMain* main = Lauch::UI->GetUIForm<UIMain>();
    if (main == nullptr) {
        state.SkipWithError("the main screen is not open");
        return;
    }
    if (buffsRunning) {
        Lauch::Buff->AddBuffTime(GameBuff::BuffType::Speed, 3600);
        Lauch::Buff->AddBuffTime(GameBuff::BuffType::Auto, 3600);
    }
    std::vector<engine::Text*> labels;
    for (BuffInfoBind* row : main->buffInfoBinds)
        if (row->lb_leftTime != nullptr)
            labels.push_back(row->lb_leftTime->GetGameObject()->GetComponent<engine::Text>());
    std::vector<engine::UiVertex> mesh;
    mesh.reserve(4096);
    constexpr float kFrame = 1.0f / 60.0f;
    auto frame = [&] {
        salon.AdvanceUtc(kFrame);
        main->OnUpdate(kFrame, kFrame);
        mesh.clear();
        for (engine::Text* label : labels)
            if (label != nullptr && label->GetGameObject()->ActiveInHierarchy())
                label->BuildMesh(mesh);
    };
    for (int i = 0; i < 60 * 60; ++i) frame();  // a minute: every digit drawn once
    {
        AllocationCounter allocations(state);
        for (auto _ : state) frame();
    }
    state.counters["glyphs"] = static_cast<double>(mesh.size() / 6);
}

void BM_MainScreenUpdate(benchmark::State& state) { RunMainScreen(state, state.range(0) != 0); }

void BM_GuideTipUpdate(benchmark::State& state) {
    testsupport::SalonHarness salon;
    if (!salon.RunToBattle(30.0)) {
        state.SkipWithError("the game did not reach play");
        return;
    }
    salon.Step(60);
    UIGuideTip* tip = Lauch::UI->GetUIForm<UIGuideTip>();
    if (tip == nullptr || tip->lb == nullptr || !tip->lb->GetGameObject()->ActiveInHierarchy()) {
        state.SkipWithError("the guide tip shows no step");
        return;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < 60; ++i) tip->OnUpdate(kFrame, kFrame);
    {
        AllocationCounter allocations(state);
        for (auto _ : state) tip->OnUpdate(kFrame, kFrame);
    }
    if (tip->lb->text().empty()) state.SkipWithError("the guide tip shows no text");
}

}  // namespace

BENCHMARK(BM_MainScreenUpdate)
    ->ArgName("buffs_running")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(36000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_GuideTipUpdate)->Iterations(36000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
