// The cleaning robot in a new salon (the game in process, its dock shown): the frame with the
// robot parked and out of time (nothing to do), parked with time running down (the saved time
// written every frame), and driving to and clearing hair that keeps coming back at two cutting
// stations. Reported per frame: time and heap allocations (target: none per frame).
#include "app/lauch.h"
#include "bench/allocation_counter.h"
#include "characters/robot/robot_move_entity_child.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "scene/cut_hair_entity_child.h"
#include "scene/robot_entity_child.h"
#include "scene/rubbish_work_child.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using ModuleWorkType = ConstClassValue::ModuleWorkType;

struct Allocations {
    long long all = allocation_count::Total();
};

void Report(benchmark::State& state, const Allocations& before, double cleared = 0.0) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocation_count::Total() - before.all) / frames);
    if (cleared > 0.0) state.counters["cleared"] = cleared;
}

// A new salon whose robot dock is shown, with `seconds` of robot time.
struct RobotSalon {
    testsupport::SalonHarness salon;
    WorldEntity* world = nullptr;
    RobotMoveEntityChild* robot = nullptr;
    std::vector<RubbishWorkChild*> hair;

    bool Start(benchmark::State& state, float seconds) {
        salon.RunToBattle();
        world = Lauch::Entity->GetEntity<WorldEntity>();
        GameEventInfo* robotEvent = testsupport::SalonHarness::FindGuideEvent("UnlockClearRobot");
        auto* dock = world != nullptr ? world->GetEntityChild<RobotEntityChild>() : nullptr;
        if (dock == nullptr || robotEvent == nullptr) {
            state.SkipWithError("no robot dock shown");
            return false;
        }
        robotEvent->StartGameEvent();
        robot = dock->GetEntityChild<RobotMoveEntityChild>();
        world->World()->RobotLeftTime().Value(seconds);
        for (int id : {1, 2}) {
            auto* cut = world->GetStationByID<CutHairEntityChild>(id);
            if (cut == nullptr || cut->rubbishWorkChild == nullptr) continue;
            cut->Data->UnlockInfo()->Unlock();
            hair.push_back(cut->rubbishWorkChild);
        }
        return robot != nullptr;
    }
    // Hair back on the floor wherever it was cleared; how many had been cleared.
    int LeaveHairAgain() {
        int cleared = 0;
        for (RubbishWorkChild* rubbish : hair) {
            if (rubbish->WorkType().Value() != ModuleWorkType::Leisure) continue;
            rubbish->AddRublish();
            ++cleared;
        }
        return cleared;
    }
};

// Parked without time: the robot's machine only looks at the clock.
void BM_RobotParkedOutOfTime(benchmark::State& state) {
    RobotSalon robot;
    if (!robot.Start(state, 0.f)) return;
    robot.salon.Step(120);
    const Allocations before;
    for (auto _ : state) robot.salon.Step();
    Report(state, before);
}
BENCHMARK(BM_RobotParkedOutOfTime)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Parked with time left and no hair: the saved time runs down every frame.
void BM_RobotParkedDraining(benchmark::State& state) {
    RobotSalon robot;
    if (!robot.Start(state, 1e9f)) return;
    robot.salon.Step(120);
    const Allocations before;
    for (auto _ : state) robot.salon.Step();
    Report(state, before);
}
BENCHMARK(BM_RobotParkedDraining)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// Hair that comes back at two cutting stations as soon as it is cleared: the robot drives
// between them and clears, looking for orders on the board on every frame of its way back.
void BM_RobotClearing(benchmark::State& state) {
    RobotSalon robot;
    if (!robot.Start(state, 1e9f)) return;
    // Warm up: rounds of both stations, so that the pools and the board's lists have grown.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        robot.LeaveHairAgain();
        robot.salon.Step();
    }
    long long cleared = 0;
    const Allocations before;
    for (auto _ : state) {
        cleared += robot.LeaveHairAgain();
        robot.salon.Step();
    }
    Report(state, before, static_cast<double>(cleared));
}
BENCHMARK(BM_RobotClearing)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
