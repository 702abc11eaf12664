// A salon in process with a stand-in worker doing the player's share of the work (it works each
// place that waits, for the place's work time, and picks up every pile), so that the stations
// stay busy and the queues keep moving: the fixture of the salon-wide benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "app/lauch.h"
#include "characters/custom/customer_registry.h"
#include "engine/time/time.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "support/stand_in_worker.h"

namespace BenchSalon {

inline int Customers() { return static_cast<int>(CustomerRegistry::Instance().Shown().size()); }

struct ServedSalon {
    explicit ServedSalon(testsupport::SalonHarness::Options options) : salon(std::move(options)) {}

    testsupport::SalonHarness salon;
    WorldEntity* world = nullptr;
    std::unique_ptr<testsupport::StandInWorker> worker;

    // False (the benchmark skipped) when the salon does not come up.
    bool Start(benchmark::State& state) {
        if (!salon.RunToBattle()) {
            state.SkipWithError("the game did not reach play");
            return false;
        }
        world = Lauch::Entity->GetEntity<WorldEntity>();
        if (world == nullptr) {
            state.SkipWithError("no world shown");
            return false;
        }
        worker = std::make_unique<testsupport::StandInWorker>(*world);
        return true;
    }
    void Frame() {
        worker->Work(engine::Time::DeltaTime());
        salon.Step();
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
};

}  // namespace BenchSalon
