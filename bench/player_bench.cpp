// One frame of the game with the player walking: the start scene in process on the
// repository's assets, the finger held on the joystick and circling, so every frame carries a
// touch event, the joystick, the player's walk and turn, its animator and the camera follow.
// Heap allocations per frame are counted in steady state (the target is none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/app_types.h"
#include "bench/allocation_counter.h"
#include "characters/player/client_character_entity.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/app/presentation_systems.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/nav/pathfinder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"

namespace {

using engine::InputEvent;
using engine::InputEventKind;

constexpr float kCenterX = 270.f;
constexpr float kCenterY = 480.f;
constexpr float kStickRadius = 80.f;

struct Game {
    Game() {
        engine::Time::Reset();
        engine::Time::FixedFrameDelta(1.f / 60.f);
        engine::Random::InitState(1);
        engine::Screen::SetSize(540, 960);
        engine::Resources::SetRoot(SALON_ASSETS_DIR);
        auto backend = std::make_unique<engine::ScriptInputBackend>();
        input = backend.get();
        engine::Input::SetBackend(std::move(backend));
        engine::PresentationSystems::InstallInputHook();
        engine::Scene::SetActive(scene.get());
        AppTypes::Register();
        engine::Object::Instantiate(engine::Resources::LoadTemplate("Templates/StartScene"));
        for (int i = 0; i < 300 && ClientCharacterEntity::Current() == nullptr; ++i) Frame();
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
        engine::Input::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Time::Reset();
    }
    void Frame() { engine::FrameLoop::RunFrame(platform); }
    // The finger circles the stick's centre, a full turn every two seconds.
    void Steer(int frame) {
        const float angle = static_cast<float>(frame) * 3.14159265f / 60.f;
        input->Push(InputEvent{InputEventKind::MouseMove, 0,
                               kCenterX + kStickRadius * std::cos(angle),
                               kCenterY + kStickRadius * std::sin(angle), 0});
    }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Main");
    engine::NullPlatform platform;
    engine::ScriptInputBackend* input = nullptr;
};

void BM_PlayerWalkingFrame(benchmark::State& state) {
    Game game;
    if (ClientCharacterEntity::Current() == nullptr) {
        state.SkipWithError("the player was not shown");
        return;
    }
    game.input->Push(InputEvent{InputEventKind::MouseDown, 0, kCenterX, kCenterY, 0});
    int frame = 0;
    for (; frame < 600; ++frame) {  // warm up: pools, event lists, animator buffers
        game.Steer(frame);
        game.Frame();
    }
    const engine::Vector3 start = ClientCharacterEntity::Current()->CachedTransform()->Position();
    AllocationCounter allocations(state);
    for (auto _ : state) {
        game.Steer(frame++);
        game.Frame();
    }
    const engine::Vector3 end = ClientCharacterEntity::Current()->CachedTransform()->Position();
    state.counters["walked"] = engine::Vector3::Distance(start, end) > 0.f ? 1 : 0;
}
BENCHMARK(BM_PlayerWalkingFrame);

// The same game with nobody touching the screen: what a frame costs without the player's part.
void BM_PlayerIdleFrame(benchmark::State& state) {
    Game game;
    for (int frame = 0; frame < 600; ++frame) game.Frame();
    AllocationCounter allocations(state);
    for (auto _ : state) game.Frame();
}
BENCHMARK(BM_PlayerIdleFrame);

}  // namespace

BENCHMARK_MAIN();
