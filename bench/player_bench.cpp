// One frame of the game with the player walking: the start scene in process on the
// repository's assets, the finger held on the joystick and circling, so every frame carries a
// touch event, the joystick, the player's walk and turn, its animator and the camera follow.
// Heap allocations per frame are counted in steady state (the target is none).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/allocation_counter.h"
#include "characters/player/client_character_entity.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "support/salon_harness.h"

namespace {

constexpr float kCenterX = 270.f;
constexpr float kCenterY = 480.f;
constexpr float kStickRadius = 80.f;

// The finger circles the stick's centre, a full turn every two seconds.
void Steer(testsupport::SalonHarness& salon, int frame) {
    const float angle = static_cast<float>(frame) * 3.14159265f / 60.f;
    salon.Pointer().MoveTo(engine::Vector2(kCenterX + kStickRadius * std::cos(angle),
                                           kCenterY + kStickRadius * std::sin(angle)));
}

void BM_PlayerWalkingFrame(benchmark::State& state) {
    testsupport::SalonHarness salon;
    salon.RunToBattle();
    if (ClientCharacterEntity::Current() == nullptr) {
        state.SkipWithError("the player was not shown");
        return;
    }
    salon.Pointer().Press(engine::Vector2(kCenterX, kCenterY));
    int frame = 0;
    for (; frame < 600; ++frame) {  // warm up: pools, event lists, animator buffers
        Steer(salon, frame);
        salon.Step();
    }
    const engine::Vector3 start = ClientCharacterEntity::Current()->CachedTransform()->Position();
    AllocationCounter allocations(state);
    for (auto _ : state) {
        Steer(salon, frame++);
        salon.Step();
    }
    const engine::Vector3 end = ClientCharacterEntity::Current()->CachedTransform()->Position();
    state.counters["walked"] = engine::Vector3::Distance(start, end) > 0.f ? 1 : 0;
}
BENCHMARK(BM_PlayerWalkingFrame);

// The same game with nobody touching the screen: what a frame costs without the player's part.
void BM_PlayerIdleFrame(benchmark::State& state) {
    testsupport::SalonHarness salon;
    salon.Step(600);
    AllocationCounter allocations(state);
    for (auto _ : state) salon.Step();
}
BENCHMARK(BM_PlayerIdleFrame);

}  // namespace

BENCHMARK_MAIN();
