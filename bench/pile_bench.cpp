// Money piles in the running game: the start scene in process on the repository's assets,
// washing station 1 open. Measured: a frame with a laid-out pile standing there (the target
// is no allocation beyond an empty salon's frame), a service paying into the pile and its
// items flying in, and a pick-up flying items to the player, per item once the item pool is
// warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_types.h"
#include "app/lauch.h"
#include "app/procedure_main.h"
#include "bench/allocation_counter.h"
#include "characters/player/client_character_entity.h"
#include "economy/unlock_data_progress_good.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/nav/pathfinder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/runtime/components/procedure_component.h"
#include "scene/money_kuang_child.h"
#include "scene/wash_hair_entity_child.h"
#include "scene/world_entity.h"

namespace {

struct Game {
    Game() {
        engine::Time::Reset();
        engine::Time::FixedFrameDelta(1.f / 60.f);
        engine::Random::InitState(1);
        engine::Screen::SetSize(540, 960);
        engine::Resources::SetRoot(SALON_ASSETS_DIR);
        engine::Scene::SetActive(scene.get());
        AppTypes::Register();
        engine::Object::Instantiate(engine::Resources::LoadTemplate("Templates/StartScene"));
        for (int i = 0; i < 300 && ClientCharacterEntity::Current() == nullptr; ++i) Frame();
        WorldEntity* world = Lauch::Procedure->GetProcedure<ProcedureMain>()->entity.Get();
        wash = world != nullptr ? world->GetStationByID<WashHairEntityChild>(1) : nullptr;
        if (wash != nullptr) wash->Data->UnlockInfo()->Unlock();
        pile = wash != nullptr ? wash->moneyChild : nullptr;
    }
    ~Game() {
        engine::DestroyQueue::Flush();
        scene.reset();
        engine::Scene::SetActive(nullptr);
        engine::RoutineScheduler::Clear();
        engine::DestroyQueue::Clear();
        Loomkit::LoomkitEntry::Shutdown();
        engine::Pathfinder::Clear();
        engine::Resources::UnloadAll();
        engine::FrameLoop::ClearHooks();
        engine::PlayerPrefs::DeleteAll();
        engine::Time::Reset();
    }
    void Frame() { engine::FrameLoop::RunFrame(platform); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
        frames += count;
    }
    // Allocations of a frame of the salon itself, without the pile's work.
    double FrameBaseline() {
        const long long before = AllocationCounter::SoFar();
        for (int i = 0; i < 600; ++i) Frame();
        return static_cast<double>(AllocationCounter::SoFar() - before) / 600.0;
    }
    long long frames = 0;

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Main");
    engine::NullPlatform platform;
    WashHairEntityChild* wash = nullptr;
    MoneyKuangChild* pile = nullptr;
};

// The salon with washing station 1 open and its pile empty: the baseline frame.
void BM_FrameWithEmptyPile(benchmark::State& state) {
    Game game;
    if (game.pile == nullptr) {
        state.SkipWithError("no pile");
        return;
    }
    game.Frames(600);
    AllocationCounter allocations(state);
    for (auto _ : state) game.Frame();
}
BENCHMARK(BM_FrameWithEmptyPile);

// The same with range(0) items laid out in the pile.
void BM_FrameWithLaidOutPile(benchmark::State& state) {
    Game game;
    if (game.pile == nullptr) {
        state.SkipWithError("no pile");
        return;
    }
    game.pile->ShowMoneyInfo(10.0 * static_cast<double>(state.range(0)));
    game.Frames(600);
    AllocationCounter allocations(state);
    for (auto _ : state) game.Frame();
    state.counters["items"] = game.pile->Count();
}
BENCHMARK(BM_FrameWithLaidOutPile)->Arg(60)->Arg(400);

// One service's pay (3 items) flying into the pile, then a pick-up flying them to the player;
// the frames until they land are part of the iteration. Allocations are per item.
void BM_PayAndCollectThreeItems(benchmark::State& state) {
    Game game;
    ClientCharacterEntity* player = ClientCharacterEntity::Current();
    if (game.pile == nullptr || player == nullptr) {
        state.SkipWithError("no pile or no player");
        return;
    }
    const engine::Vector3 from = game.wash->Root()->Position() + engine::Vector3(0.f, 6.f, 0.f);
    auto once = [&] {
        game.pile->AddMoney(30.0, from);
        game.Frames(30);
        while (game.pile->Count() > 0) game.pile->RefreshProgress(1.f, player);
        game.Frames(60);
    };
    for (int warm = 0; warm < 20; ++warm) once();
    const double perFrame = game.FrameBaseline();
    const long long before = AllocationCounter::SoFar();
    const long long framesBefore = game.frames;
    long long items = 0;
    for (auto _ : state) {
        once();
        items += 3;
    }
    const double all = static_cast<double>(AllocationCounter::SoFar() - before);
    const double frames = static_cast<double>(game.frames - framesBefore);
    state.counters["frame_allocs"] = perFrame;
    // What the items cost beyond the frames they fly in.
    state.counters["allocs_per_item"] = (all - frames * perFrame) / static_cast<double>(items);
}
BENCHMARK(BM_PayAndCollectThreeItems)->Unit(benchmark::kMillisecond);

// Laying out range(0) items at once (the starting money is 400), and taking them off again.
void BM_LayOutAndClear(benchmark::State& state) {
    Game game;
    ClientCharacterEntity* player = ClientCharacterEntity::Current();
    if (game.pile == nullptr || player == nullptr) {
        state.SkipWithError("no pile or no player");
        return;
    }
    auto once = [&] {
        game.pile->ShowMoneyInfo(10.0 * static_cast<double>(state.range(0)));
        while (game.pile->Count() > 0) game.pile->RefreshProgress(1.f, player);
        game.Frames(60);
    };
    once();
    const double perFrame = game.FrameBaseline();
    const long long before = AllocationCounter::SoFar();
    const long long framesBefore = game.frames;
    long long items = 0;
    for (auto _ : state) {
        once();
        items += state.range(0);
    }
    const double all = static_cast<double>(AllocationCounter::SoFar() - before);
    const double frames = static_cast<double>(game.frames - framesBefore);
    state.counters["allocs_per_item"] = (all - frames * perFrame) / static_cast<double>(items);
}
BENCHMARK(BM_LayOutAndClear)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
