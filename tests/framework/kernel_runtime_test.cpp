/*
 * Runs frames on a null platform to check how the framework's components start, answer lookups,
 * pass settings to the engine and shut down. The usual path is BuildFramework, which puts five
 * components on one object, then RunFrames, where the procedure component creates the procedures
 * listed by name and enters the entrance. Much of the state is global (the active scene, time,
 * preferences, the type and component registries), so SetUp prepares it and TearDown destroys the
 * scene before resetting the rest. Destroying the scene also shuts the modules down, after which
 * the fixture's component pointers are stale.
 */
#include <gtest/gtest.h>

#include "support/global_state.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app_settings.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/procedure/i_procedure_manager.h"
#include "framework/core/procedure/procedure_subscriber_base.h"
#include "framework/runtime/components/base_component.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/kernel_runtime_types.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/components/reference_pool_component.h"
#include "framework/runtime/data/data_component.h"
#include "support/log_capture.h"

namespace {

// Global because the probe procedures are created from their registered names, which leaves a test
// no chance to hand them a log.
std::vector<std::string> g_Log;

class ProcedureProbeLaunch final : public Loomkit::ProcedureSubscriberBase {
protected:
    void OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* owner) override {
        ProcedureSubscriberBase::OnEnter(owner);
        g_Log.push_back("Launch.enter frame " + std::to_string(engine::Time::FrameCount()));
    }
    void OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>*, float elapseSeconds,
                  float realElapseSeconds) override {
        // std::to_string prints six decimals, so a quarter second appears as 0.250000; scaled time
        // comes first, real time second.
        g_Log.push_back("Launch.update " + std::to_string(elapseSeconds) + " " +
                        std::to_string(realElapseSeconds));
    }
};
class ProcedureProbeMain final : public Loomkit::ProcedureSubscriberBase {};
// Registered under a name but no procedure, so a startup list can find the class and still fail to
// make a procedure of it.
class NotAProcedure final : public engine::Behaviour {};

using LoomkitRuntime::BaseComponent;
using LoomkitRuntime::GameEntry;
using LoomkitRuntime::ProcedureComponent;

class KernelRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Log.clear();
        engine::Time::Reset();
        // A quarter is exact in binary floating point, so the times expected after a few frames
        // carry no rounding.
        engine::Time::FixedFrameDelta(0.25f);
        engine::PlayerPrefs::DeleteAll();
        engine::Scene::SetActive(scene.get());
        LoomkitRuntime::KernelRuntimeTypes::Register();
        engine::TypeRegistry::Register<ProcedureProbeLaunch, Loomkit::ProcedureBase>(
            "ProcedureProbeLaunch", "Probes::ProcedureProbeLaunch");
        engine::TypeRegistry::Register<ProcedureProbeMain, Loomkit::ProcedureBase>(
            "ProcedureProbeMain", "Probes::ProcedureProbeMain");
        engine::TypeRegistry::Register<NotAProcedure, engine::Behaviour>("NotAProcedure",
                                                                         "Probes::NotAProcedure");
    }
    void TearDown() override {
        scene.reset();  // destroys the base component: modules shut down, pool cleared
        testsupport::GlobalState::Reset();
    }

    // The framework object of the start scene.
    void BuildFramework(std::vector<std::string> procedures, std::string entrance) {
        engine::GameObject* framework = engine::GameObject::Create("Loomkit");
        base = framework->AddComponent<BaseComponent>();
        framework->AddComponent<LoomkitRuntime::ReferencePoolComponent>();
        framework->AddComponent<LoomkitRuntime::EventComponent>();
        framework->AddComponent<LoomkitRuntime::FsmComponent>();
        procedure = framework->AddComponent<ProcedureComponent>();
        // Setting the names after AddComponent works because they are not read until the first
        // frame runs.
        procedure->AvailableProcedureTypeNames(std::move(procedures));
        procedure->EntranceProcedureTypeName(std::move(entrance));
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) { engine::FrameLoop::RunFrame(platform); }
    }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Launcher");
    engine::NullPlatform platform;
    testsupport::LogCapture log;
    BaseComponent* base = nullptr;
    ProcedureComponent* procedure = nullptr;
};

}  // namespace

TEST_F(KernelRuntimeTest, StartsTheEntranceProcedureAtTheEndOfTheFirstFrame) {
    BuildFramework({"Probes::ProcedureProbeLaunch", "Probes::ProcedureProbeMain"},
                   "Probes::ProcedureProbeLaunch");
    EXPECT_EQ(GameEntry::Count(), 5);
    EXPECT_EQ(GameEntry::GetComponent<ProcedureComponent>(), procedure);

    RunFrames(1);
    // The entrance is entered too late in frame 1 to be updated in it, so the log holds the enter
    // entry alone.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Launch.enter frame 1"}));
    EXPECT_TRUE(procedure->HasProcedure<ProcedureProbeMain>());
    EXPECT_NE(dynamic_cast<ProcedureProbeLaunch*>(procedure->CurrentProcedure()), nullptr);
    EXPECT_TRUE(Loomkit::ReferencePool::EnableStrictCheck());

    RunFrames(1);
    EXPECT_EQ(g_Log.back(), "Launch.update 0.250000 0.250000");
}

// A view torn down after the framework (the start scene goes before the entities it shows)
// reaches components whose modules are gone: a clear error or none, never a freed module.
TEST_F(KernelRuntimeTest, ComponentsOutlivingTheirModulesNoLongerReachThem) {
    BuildFramework({"Probes::ProcedureProbeLaunch"}, "Probes::ProcedureProbeLaunch");
    auto* data = base->GetGameObject()->AddComponent<LoomkitRuntime::DataComponent>();
    auto* events = GameEntry::GetComponent<LoomkitRuntime::EventComponent>();
    ASSERT_NE(events, nullptr);
    RunFrames(1);
    auto* machines = GameEntry::GetComponent<LoomkitRuntime::FsmComponent>();
    ASSERT_NE(machines, nullptr);
    // The same calls succeed while the modules live, so the throws below come from the shutdown.
    EXPECT_NO_THROW(events->Count(1));
    EXPECT_NO_THROW(data->DataCount());
    EXPECT_NO_THROW(machines->Count());

    // Holds the registered component and has to become null as soon as that component leaves the
    // registry, before its memory goes.
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EventComponent> kept = events;

    Loomkit::LoomkitEntry::Shutdown();
    EXPECT_THROW(events->Count(1), Loomkit::LoomkitException);
    // A view unsubscribes while it is being torn down, so this call stays quiet where the queries
    // throw.
    EXPECT_NO_THROW(events->Unsubscribe(1, {})) << "nothing to leave";
    EXPECT_THROW(data->DataCount(), Loomkit::LoomkitException);
    EXPECT_THROW(machines->Count(), Loomkit::LoomkitException);
    EXPECT_EQ(LoomkitRuntime::DataComponent::Find<Loomkit::Data>(), nullptr);

    // Components leave the registry one by one as the scene destroys them.
    GameEntry::UnregisterComponent(data);
    EXPECT_EQ(kept.Get(), events) << "another component left";
    GameEntry::UnregisterComponent(events);
    EXPECT_EQ(kept.Get(), nullptr) << "left the registry, though not freed yet";
}

TEST_F(KernelRuntimeTest, AStartupListErrorStopsStartupWithItsLog) {
    struct Case {
        std::vector<std::string> names;
        std::string entrance;
        std::string line;
    };
    // The cases fail in different ways: a name that is not registered, a class that is not a
    // procedure, and an entrance missing from its own list. The swapped letters in the first must
    // stay, as the correct spelling is registered and would start normally.
    const std::vector<Case> cases = {
        {{"Probes::ProcedureProbeLaunch", "Probes::ProcedureProbeMian"},
         "Probes::ProcedureProbeLaunch",
         "Error: Can not find procedure type 'Probes::ProcedureProbeMian'."},
        {{"Probes::ProcedureProbeLaunch", "Probes::NotAProcedure"},
         "Probes::ProcedureProbeLaunch",
         "Error: Can not create procedure instance 'Probes::NotAProcedure'."},
        {{"Probes::ProcedureProbeMain"},
         "Probes::ProcedureProbeLaunch",
         "Error: Entrance procedure is invalid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The new scene is built before the assignment destroys the old one; that destruction
        // takes the previous case's components out of the registry, without which BuildFramework's
        // components would be refused as duplicates.
        scene = std::make_unique<engine::Scene>("Launcher");
        engine::Scene::SetActive(scene.get());
        BuildFramework(c.names, c.entrance);
        // The second frame is the one in which a started entrance would be updated, so an empty
        // g_Log covers both enter and update.
        RunFrames(2);
        EXPECT_EQ(log.Lines().back(), c.line);
        EXPECT_TRUE(g_Log.empty());
        EXPECT_THROW(procedure->CurrentProcedure(), Loomkit::LoomkitException)
            << "no procedure machine exists";
    }
}

TEST_F(KernelRuntimeTest, GameSpeedPauseAndResume) {
    BuildFramework({"Probes::ProcedureProbeLaunch"}, "Probes::ProcedureProbeLaunch");
    struct Step {
        std::function<void()> act;
        float speed;
    };
    // The steps build on one another, so their order matters. After speed 2 the first pause
    // remembers 2, and the second must not overwrite that with 0, or ResumeGame would leave the
    // game standing. A speed of -3 is raised to 0, and the reset gives 1.
    const std::vector<Step> steps = {
        {[&] { base->GameSpeed(2.f); }, 2.f},  {[&] { base->PauseGame(); }, 0.f},
        {[&] { base->PauseGame(); }, 0.f},     {[&] { base->ResumeGame(); }, 2.f},
        {[&] { base->GameSpeed(-3.f); }, 0.f}, {[&] { base->ResetNormalGameSpeed(); }, 1.f},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(base->GameSpeed(), step.speed);
        EXPECT_EQ(engine::Time::TimeScale(), step.speed);
    }
    EXPECT_TRUE(base->IsNormalGameSpeed());
}

TEST_F(KernelRuntimeTest, AtSpeedZeroTheLoopRunsWithZeroScaledTimeAndPlayTimeIsSaved) {
    BuildFramework({"Probes::ProcedureProbeLaunch"}, "Probes::ProcedureProbeLaunch");
    RunFrames(3);
    // Three frames of 0.25 make 0.75, found in the preferences without an explicit save by the
    // test.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(BaseComponent::kGamePlayTimeKey), 0.75f);
    base->PauseGame();
    RunFrames(1);
    // Paused frames still reach the procedure: scaled time is 0 while real time goes on, and play
    // time stays at 0.75 because it does not count this frame.
    EXPECT_EQ(g_Log.back(), "Launch.update 0.000000 0.250000");
    EXPECT_FLOAT_EQ(base->GamePlayTime(), 0.75f);
}

TEST_F(KernelRuntimeTest, ComponentsRegisterOncePerClassAndLeaveWhenDestroyed) {
    BuildFramework({"Probes::ProcedureProbeLaunch"}, "Probes::ProcedureProbeLaunch");
    engine::GameObject* second = engine::GameObject::Create("Second");
    // The registry keeps one component per class, so the second is reported and left out, and the
    // count stays at five.
    second->AddComponent<LoomkitRuntime::EventComponent>();
    EXPECT_EQ(log.Lines().back(),
              "Error: Loomkit component type 'LoomkitRuntime::EventComponent' is already exist.");
    EXPECT_EQ(GameEntry::Count(), 5);
    scene.reset();
    EXPECT_EQ(GameEntry::Count(), 0);
    EXPECT_EQ(Loomkit::LoomkitEntry::FindModule<Loomkit::IProcedureManager>(), nullptr)
        << "modules shut down";
}

TEST_F(KernelRuntimeTest, CreationAppliesTheSceneSettingsToTheEngine) {
    struct Case {
        int frameRate;
        int refreshRate;  // 0: no window
        bool runInBackground;
        bool neverSleep;
        int targetFrameRate;
        int sleepTimeout;
    };
    // The requested rate is capped by the screen's refresh rate, or by 60 when there is no window:
    // 120 gives 60 at refresh 0 and 90 at refresh 90. A rate of 30 is under the cap, and -1 passes
    // through unchanged.
    const Case cases[] = {
        {30, 0, true, true, 30, engine::AppSettings::kNeverSleep},
        {120, 0, false, false, 60, engine::AppSettings::kSystemSleep},
        {120, 90, true, false, 90, engine::AppSettings::kSystemSleep},
        {-1, 144, false, true, -1, engine::AppSettings::kNeverSleep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameRate);
        scene = std::make_unique<engine::Scene>("Launcher");
        engine::Scene::SetActive(scene.get());
        engine::AppSettings::Reset();
        engine::AppSettings::ScreenRefreshRate(c.refreshRate);
        engine::GameObject* framework = engine::GameObject::Create("Loomkit");
        // On an inactive object the component's creation step waits, so the settings can be stored
        // before SetActive(true) applies them.
        framework->SetActive(false);
        base = framework->AddComponent<BaseComponent>();
        base->FrameRate(c.frameRate);
        base->RunInBackground(c.runInBackground);
        base->NeverSleep(c.neverSleep);
        // Wipes whatever the setters wrote straight to the engine, so the values checked below
        // come from activation alone. The reset covers the refresh rate too, which is why it is
        // set again.
        engine::AppSettings::Reset();
        engine::AppSettings::ScreenRefreshRate(c.refreshRate);
        framework->SetActive(true);
        EXPECT_EQ(engine::AppSettings::TargetFrameRate(), c.targetFrameRate);
        EXPECT_EQ(engine::AppSettings::RunInBackground(), c.runInBackground);
        EXPECT_EQ(engine::AppSettings::SleepTimeout(), c.sleepTimeout);
        EXPECT_EQ(base->FrameRate(), c.frameRate);
    }
    EXPECT_EQ(log.Lines().front(), "Info: Engine version: Salon engine 1.0");
}

TEST_F(KernelRuntimeTest, TheLowMemoryNoticeReachesTheBaseComponentUntilItIsDestroyed) {
    BuildFramework({"Probes::ProcedureProbeLaunch"}, "Probes::ProcedureProbeLaunch");
    RunFrames(1);
    // A running total over the whole captured log, so one notice must keep it at 1 in the later
    // checks.
    const auto notices = [this] {
        return std::count(log.Lines().begin(), log.Lines().end(), "Info: Low memory reported...");
    };
    engine::AppSettings::RequestLowMemory();
    EXPECT_EQ(notices(), 0) << "delivered by the next frame, not when raised";
    RunFrames(1);
    EXPECT_EQ(notices(), 1);
    RunFrames(1);
    EXPECT_EQ(notices(), 1) << "one notice, one call";

    scene.reset();
    EXPECT_EQ(engine::AppSettings::LowMemoryListenerCount(), 0);
    // A listener left behind by the destroyed component would be called here on an object that is
    // gone.
    engine::AppSettings::NotifyLowMemory();
    EXPECT_EQ(notices(), 1);
}

// The decision depends only on the mode and on the development flag, so no scene or fixture is
// needed. The editor-only mode gives false for both values of the flag.
TEST(ReferencePoolComponent, StrictCheckSetting) {
    using LoomkitRuntime::ReferenceStrictCheckType;
    struct Case {
        ReferenceStrictCheckType type;
        bool development;
        bool release;
    };
    const Case cases[] = {
        {ReferenceStrictCheckType::AlwaysEnable, true, true},
        {ReferenceStrictCheckType::OnlyEnableWhenDevelopment, true, false},
        {ReferenceStrictCheckType::OnlyEnableInEditor, false, false},
        {ReferenceStrictCheckType::AlwaysDisable, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoomkitRuntime::ReferencePoolComponent::StrictCheckFor(c.type, true),
                  c.development);
        EXPECT_EQ(LoomkitRuntime::ReferencePoolComponent::StrictCheckFor(c.type, false), c.release);
    }
}

TEST_F(KernelRuntimeTest, ComponentLookupsFollowComponentsLeavingAndComing) {
    BuildFramework({"Probes::ProcedureProbeLaunch"}, "Probes::ProcedureProbeLaunch");
    // Fills the lookup's cache, so that the destruction below tests whether a remembered pointer
    // is dropped.
    ASSERT_EQ(GameEntry::GetComponent<ProcedureComponent>(), procedure);
    EXPECT_EQ(GameEntry::GetComponent<ProcedureComponent>(), procedure) << "remembered";
    // Fetched before the destruction, after which procedure may no longer be used.
    engine::GameObject* framework = procedure->GetGameObject();
    engine::Object::DestroyImmediate(procedure);
    EXPECT_EQ(GameEntry::GetComponent<ProcedureComponent>(), nullptr);
    EXPECT_EQ(GameEntry::Count(), 4);
    auto* again = framework->AddComponent<ProcedureComponent>();
    EXPECT_EQ(GameEntry::GetComponent<ProcedureComponent>(), again);
    EXPECT_EQ(GameEntry::GetComponent<BaseComponent>(), base);
}
