// The salon-sized scene the simulation benchmarks walk on: a 110 x 80 floor with 24 solid
// stations, scanned, on a fixed 60 Hz clock and a seeded generator.
#pragma once

#include <memory>

#include "engine/app/frame_loop.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_floor.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/box_collider.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace BenchSalon {

constexpr float kFloorX = 110.0f;
constexpr float kFloorZ = 80.0f;

// Stations stand in rows of six, 16 apart in x and 18 in z. Station 0 is at (12, 14) and station
// 23, in column 5 of row 3, at (92, 68). A 25th would land at z = 86, beyond the floor's 80.
inline void BuildSalon(int stations) {
    using namespace engine;
    GameObject* floor = GameObject::Create("floor");
    floor->GetTransform()->Position({kFloorX / 2, 0, kFloorZ / 2});
    floor->AddComponent<NavFloor>()->Size({kFloorX, 0, kFloorZ});
    for (int i = 0; i < stations; ++i) {
        GameObject* station = GameObject::Create("station");
        station->GetTransform()->Position({12.0f + static_cast<float>(i % 6) * 16.0f, 2.0f,
                                           14.0f + static_cast<float>(i / 6) * 18.0f});
        station->GetTransform()->EulerAngles({0, static_cast<float>(i * 15), 0});
        station->AddComponent<BoxCollider>()->Size({6, 4, 4});
        station->AddComponent<NavObstacle>();
    }
}

struct Salon {
    Salon() {
        engine::Time::Reset();
        engine::Time::FixedFrameDelta(1.0f / 60.0f);
        engine::Random::InitState(1);
        BuildSalon(24);
        // Scanned last, once the floor and obstacles are in place.
        engine::Pathfinder::Scan();
    }
    ~Salon() {
        engine::Tweens::KillAll();
        engine::Tweens::Update(0, 0);
        // Reset by hand because members are destroyed only after this body, which would be after
        // the destroy queue and pathfinder are cleared.
        scene.reset();
        engine::DestroyQueue::Clear();
        engine::Pathfinder::Clear();
        engine::FrameLoop::ClearHooks();
    }
    // This initialiser runs before the constructor's body, so the scene already exists when
    // BuildSalon creates its objects.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("bench");
};

}  // namespace BenchSalon
