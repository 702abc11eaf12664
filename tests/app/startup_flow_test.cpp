#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "app/procedure_launch.h"
#include "app/procedure_main.h"
#include "app/procedure_preload.h"
#include "app/procedure_splash.h"
#include "app/procedure_transition.h"
#include "app/transition_data.h"
#include "app/ui_transition.h"
#include "app/world_change_request.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/nav/pathfinder.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/entity/i_entity_group.h"
#include "framework/core/entity/i_entity_manager.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/support/log_capture.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "world/data_world.h"

namespace {

class StartupFlowTest : public ::testing::Test {
protected:
    static std::string Current() {
        if (Lauch::Procedure == nullptr) return "none";
        Loomkit::ProcedureBase* current = Lauch::Procedure->CurrentProcedure();
        if (dynamic_cast<ProcedureLaunch*>(current)) return "Launch";
        if (dynamic_cast<ProcedureSplash*>(current)) return "Splash";
        if (dynamic_cast<ProcedurePreload*>(current)) return "Preload";
        if (dynamic_cast<ProcedureMain*>(current)) return "Main";
        if (dynamic_cast<ProcedureBattle*>(current)) return "Battle";
        if (dynamic_cast<ProcedureTransition*>(current)) return "Transition";
        return "other";
    }
    // Runs until battle (at most `limit` frames); one "<procedure> <loading shown>" per frame.
    std::vector<std::string> RunToBattle(int limit) {
        std::vector<std::string> frames;
        for (int i = 0; i < limit && (frames.empty() || frames.back().rfind("Battle", 0) != 0);
             ++i) {
            salon.Step();
            frames.push_back(Current() +
                             (Lauch::App->LoadingBg->ActiveSelf() ? " shown" : " hidden"));
        }
        return frames;
    }

    testsupport::LogCapture log;
    testsupport::SalonHarness salon;
};

}  // namespace

TEST_F(StartupFlowTest, LaunchReachesBattleThroughEveryStepWithTheLoadingScreenUpUntilMainMovesOn) {
    const std::vector<std::string> frames = RunToBattle(120);
    // Preload waits 0.1 s in its routine and main at least one frame for the path scan.
    std::vector<std::string> steps;
    for (const std::string& frame : frames)
        if (steps.empty() || steps.back() != frame) steps.push_back(frame);
    EXPECT_EQ(steps, (std::vector<std::string>{"Launch shown", "Splash shown", "Preload shown",
                                               "Main shown", "Battle hidden"}));
    EXPECT_GE(frames.size(), 5u);

    auto* main = Lauch::Procedure->GetProcedure<ProcedureMain>();
    ASSERT_NE(main->entity, nullptr) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(main->entity->Entity()->EntityAssetName(), "World1");
    EXPECT_EQ(main->entity->worldId, 1);
    EXPECT_EQ(main->entity->CachedTransform()->Position(), engine::Vector3::zero());
    EXPECT_EQ(Lauch::Entity->EntityGroupCount(), 11);
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.rfind("Error", 0), std::string::npos) << line;
    EXPECT_TRUE(engine::Pathfinder::IsScanned());
    EXPECT_FALSE(Lauch::Procedure->GetProcedure<ProcedurePreload>()->isHideLoading)
        << "the data step keeps the loading screen for main to hide";
}

TEST_F(StartupFlowTest, FirstFrameFetchesTheComponentsAndPreloadTheModules) {
    salon.Step();
    EXPECT_NE(Lauch::App, nullptr);
    EXPECT_NE(Lauch::Base, nullptr);
    EXPECT_NE(Lauch::Data, nullptr);
    EXPECT_EQ(Lauch::SystemSet, nullptr) << "set only after the tables load";
    RunToBattle(120);
    EXPECT_NE(Lauch::SystemSet, nullptr);
    EXPECT_NE(Lauch::PlayerData, nullptr);
    EXPECT_NE(Lauch::OffLine, nullptr);
    EXPECT_NE(Lauch::Buff, nullptr);
    EXPECT_EQ(Lauch::App->BtnClockSoundName, "btnClick");
    EXPECT_EQ(Lauch::App->MaxWorldCount, 3);
}

TEST_F(StartupFlowTest, AMisspelledProcedureStopsStartupAndNoProcedureRuns) {
    auto* component =
        salon.StartScene()->GetComponentInChildren<LoomkitRuntime::ProcedureComponent>(true);
    ASSERT_NE(component, nullptr);
    component->AvailableProcedureTypeNames({"ProcedureLaunch", "ProcedureSplsh"});
    for (int i = 0; i < 5; ++i) salon.Step();
    bool reported = false;
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("ProcedureLaunch star"), std::string::npos);
        reported = reported || line == "Error: Can not find procedure type 'ProcedureSplsh'.";
    }
    EXPECT_TRUE(reported);
    EXPECT_THROW(component->CurrentProcedure(), Loomkit::LoomkitException);
}

TEST_F(StartupFlowTest, AWorldChangeCoversTheScreenClearsTheOldWorldAndUncoversOnlyInBattle) {
    RunToBattle(120);
    auto* machine = Lauch::Fsm->GetFsm<Loomkit::IProcedureManager>();
    auto* worlds = Lauch::Entity->Manager().GetEntityGroup("WorldEntity");
    ASSERT_NE(worlds, nullptr);
    ASSERT_EQ(worlds->EntityCount(), 1);

    for (int change = 1; change <= 2; ++change) {
        SCOPED_TRACE("change " + std::to_string(change));
        int changes = 0;
        int worldsLeftAtChange = -1;
        WorldChangeRequest::Fire([&] {
            ++changes;
            worldsLeftAtChange = worlds->EntityCount();
            WorldChangeRequest::GoToMain();
        });
        EXPECT_EQ(Current(), "Transition") << "handled at once";
        Loomkit::Variable* stored = machine->GetData(WorldChangeRequest::TransitionAction);
        ASSERT_NE(stored, nullptr);

        auto* curtain = Lauch::UI->GetUIForm<UITransition>();
        ASSERT_NE(curtain, nullptr);
        // Frame by frame: where the procedure is, whether the change ran, whether the curtain is
        // open.
        std::vector<std::string> trail;
        for (int i = 0; i < 200 && Lauch::UI->GetUIForm<UITransition>() != nullptr; ++i) {
            salon.Step();
            const bool covered = curtain->left->AnchoredPosition().x > -1.f &&
                                 curtain->right->AnchoredPosition().x < 1.f;
            const std::string step =
                Current() + (changes > 0 ? " changed" : "") + (covered ? " covered" : "");
            if (trail.empty() || trail.back() != step) trail.push_back(step);
            if (Current() != "Transition") {
                EXPECT_EQ(machine->GetData(WorldChangeRequest::TransitionAction), nullptr);
            }
        }
        EXPECT_EQ(Lauch::UI->GetUIForm<UITransition>(), nullptr) << "the curtain closes itself";
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(worldsLeftAtChange, 0) << "the old world is gone before the change runs";
        EXPECT_EQ(worlds->EntityCount(), 1);
        // The curtain closes over transition, then main scans the new world while covered; it only
        // parts once battle is current.
        ASSERT_GE(trail.size(), 4u) << ::testing::PrintToString(trail);
        EXPECT_EQ(trail.front(), "Transition");
        EXPECT_EQ(trail.back(), "Battle changed");
        EXPECT_NE(std::find(trail.begin(), trail.end(), "Transition covered"), trail.end())
            << ::testing::PrintToString(trail);
        EXPECT_NE(std::find(trail.begin(), trail.end(), "Battle changed covered"), trail.end())
            << ::testing::PrintToString(trail);
        for (const std::string& step : trail) {
            if (step.rfind("Main", 0) == 0) {
                EXPECT_NE(step.find("covered"), std::string::npos) << step;
            }
        }
    }
}

TEST_F(StartupFlowTest, NextAndLastWorldChangesShowTheWorldTheDataNowNames) {
    RunToBattle(120);
    auto* main = Lauch::Procedure->GetProcedure<ProcedureMain>();
    const struct {
        void (*request)();
        const char* asset;
        int world;
    } steps[] = {{&WorldChangeRequest::ToNextWorld, "World2", 2},
                 {&WorldChangeRequest::ToLastWorld, "World1", 1}};
    for (const auto& step : steps) {
        step.request();
        for (int i = 0; i < 200 && Lauch::UI->GetUIForm<UITransition>() != nullptr; ++i)
            salon.Step();
        EXPECT_EQ(Current(), "Battle");
        ASSERT_NE(main->entity, nullptr);
        EXPECT_EQ(main->entity->Entity()->EntityAssetName(), step.asset);
        EXPECT_EQ(main->entity->worldId, step.world);
        EXPECT_EQ(Lauch::World->CurrentWorldID().Value(), step.world);
    }
}
