/*
 * Drives the assembled salon frame by frame through the test harness and checks which procedure is
 * current, what covers the screen and which pooled objects are in use. The tests read results
 * through the Lauch statics, which startup fills, so the salon has to be stepped first. Tests of a
 * running game call RunToBattle and carry on from there; tests of a broken startup change the
 * procedure list before the first step. Waits for the curtain have a frame limit, so a stuck flow
 * ends in a failed check and not in a hang.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "app/procedure_launch.h"
#include "app/procedure_main.h"
#include "app/procedure_preload.h"
#include "app/procedure_splash.h"
#include "app/procedure_transition.h"
#include "app/world_change_request.h"
#include "economy/config/game_event_config_info.h"
#include "economy/config/level_config_info.h"
#include "economy/data_good.h"
#include "economy/data_system.h"
#include "engine/app/application.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/haptics/haptic_preset.h"
#include "engine/haptics/haptics.h"
#include "engine/json/json_value.h"
#include "engine/localization/device_language.h"
#include "engine/math/vector3.h"
#include "engine/nav/pathfinder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/entity/i_entity_group.h"
#include "framework/core/entity/i_entity_manager.h"
#include "framework/core/fsm/i_fsm.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/auto_add_listener_button.h"
#include "framework/runtime/ui/button_wiring.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/support/log_capture.h"
#include "scene/world_data.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "ui/transition_data.h"
#include "ui/ui_transition.h"
#include "world/data_world.h"

namespace {

class StartupFlowTest : public ::testing::Test {
protected:
    // A null current procedure fails each cast and reads "other", while "none" means the procedure
    // component itself is not there. CurrentProcedure throws after a stopped startup, so this
    // helper suits only runs that got going.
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
        // The rfind call with position 0 is a starts-with test, so both "Battle shown" and "Battle
        // hidden" end the run. The empty check has to come first because back() needs an element.
        // Reaching the limit is not reported here; callers notice it through their own checks.
        for (int i = 0; i < limit && (frames.empty() || frames.back().rfind("Battle", 0) != 0);
             ++i) {
            salon.Step();
            frames.push_back(Current() +
                             (Lauch::App->LoadingBg->ActiveSelf() ? " shown" : " hidden"));
        }
        return frames;
    }

    // Declared before the harness, so it is built first and destroyed last and also covers lines
    // logged while the harness is set up or torn down.
    testsupport::LogCapture log;
    testsupport::SalonHarness salon;
};

}  // namespace

TEST_F(StartupFlowTest, LaunchReachesBattleThroughEveryStepWithTheLoadingScreenUpUntilMainMovesOn) {
    const std::vector<std::string> frames = RunToBattle(120);
    // Preload waits 0.1 s in its routine and main at least one frame for the path scan.
    std::vector<std::string> steps;
    // Folds runs of equal frames into one step: "Main shown", "Main shown", "Battle hidden"
    // becomes two entries. Only neighbours are compared, so going back to an earlier procedure
    // would still show up as an extra step.
    for (const std::string& frame : frames)
        if (steps.empty() || steps.back() != frame) steps.push_back(frame);
    EXPECT_EQ(steps, (std::vector<std::string>{"Launch shown", "Splash shown", "Preload shown",
                                               "Main shown", "Battle hidden"}));
    EXPECT_GE(frames.size(), 5u);

    auto* main = Lauch::Procedure->GetProcedure<ProcedureMain>();
    ASSERT_NE(main->entity, nullptr) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(main->entity->Entity()->EntityAssetName(), "World1");
    EXPECT_EQ(main->entity->Data->WorldID, 1);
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
    // This check has to stay between the single step and RunToBattle, because the pointer is set
    // by the time battle is reached.
    EXPECT_EQ(Lauch::SystemSet, nullptr) << "set only after the tables load";
    RunToBattle(120);
    EXPECT_NE(Lauch::SystemSet, nullptr);
    EXPECT_NE(Lauch::PlayerData, nullptr);
    EXPECT_NE(Lauch::OffLine, nullptr);
    EXPECT_NE(Lauch::Buff, nullptr);
    EXPECT_EQ(LoomkitRuntime::ButtonWiring::BtnClockSoundName(), "btnClick");
    EXPECT_EQ(Lauch::App->MaxWorldCount, 3);
}

TEST_F(StartupFlowTest, AMisspelledProcedureStopsStartupAndNoProcedureRuns) {
    auto* component =
        salon.StartScene()->GetComponentInChildren<LoomkitRuntime::ProcedureComponent>(true);
    ASSERT_NE(component, nullptr);
    // Replaced before the first step, as the procedures are started from this list during the
    // first frame. A wrong name after a correct one shows that the whole list is refused, not just
    // the bad entry.
    component->AvailableProcedureTypeNames({"ProcedureLaunch", "ProcedureSplsh"});
    for (int i = 0; i < 5; ++i) salon.Step();
    bool reported = false;
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("ProcedureLaunch star"), std::string::npos);
        reported = reported || line == "Error: Can not find procedure type 'ProcedureSplsh'.";
    }
    EXPECT_TRUE(reported);
    EXPECT_THROW(component->CurrentProcedure(), Loomkit::LoomkitException);
    EXPECT_TRUE(engine::Application::Failed()) << "a stopped startup fails the run";
}

TEST_F(StartupFlowTest, AWorldChangeCoversTheScreenClearsTheOldWorldAndUncoversOnlyInBattle) {
    RunToBattle(120);
    // The procedure machine is looked up by its owner type. A pending world change is kept in it
    // as data under TransitionAction, which lets the test see when the action is stored and when
    // it is dropped.
    auto* machine = Lauch::Fsm->GetFsm<Loomkit::IProcedureManager>();
    auto* worlds = Lauch::Entity->Manager().GetEntityGroup("WorldEntity");
    ASSERT_NE(worlds, nullptr);
    ASSERT_EQ(worlds->EntityCount(), 1);

    for (int change = 1; change <= 2; ++change) {
        SCOPED_TRACE("change " + std::to_string(change));
        int changes = 0;
        // Minus one tells a change that did not run from one that ran with no worlds left, which
        // gives 0.
        int worldsLeftAtChange = -1;
        // The callback captures locals of this pass by reference, so it has to run before the pass
        // ends; the loop below steps until the curtain form is gone, and the later check of
        // changes confirms one run.
        WorldChangeRequest::Fire([&] {
            ++changes;
            worldsLeftAtChange = worlds->EntityCount();
            WorldChangeRequest::GoToMain();
        });
        // No step lies between Fire and this check, so the switch to transition must happen inside
        // the call.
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
            // The screen counts as covered when neither half is a unit or more out from x 0: left
            // at -0.5 and right at 0.5 pass, left at -1 does not.
            const bool covered = curtain->left->AnchoredPosition().x > -1.f &&
                                 curtain->right->AnchoredPosition().x < 1.f;
            const std::string step =
                Current() + (changes > 0 ? " changed" : "") + (covered ? " covered" : "");
            if (trail.empty() || trail.back() != step) trail.push_back(step);
            // Once the procedure has moved on, the stored action must be gone, so that a later
            // change cannot pick up the old one.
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
        // The first entry has neither suffix: one frame after the request the curtain is still
        // closing and the change has not run.
        EXPECT_EQ(trail.front(), "Transition");
        EXPECT_EQ(trail.back(), "Battle changed");
        // Matches the whole entry, so there must be a frame that is fully covered while the change
        // has not yet run.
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
    // The rows depend on their order: the first goes from world 1 to 2, and the second goes back
    // from there to 1.
    const struct {
        void (*request)();
        const char* asset;
        int world;
    } steps[] = {{&WorldChangeRequest::ToNextWorld, "World2", 2},
                 {&WorldChangeRequest::ToLastWorld, "World1", 1}};
    for (const auto& step : steps) {
        // A copy of the handle, not a reference to main->entity, so it still stands for the old
        // world after main takes the new one.
        const auto previous = main->entity;
        ASSERT_TRUE(previous);
        step.request();
        for (int i = 0; i < 200 && Lauch::UI->GetUIForm<UITransition>() != nullptr; ++i)
            salon.Step();
        EXPECT_EQ(Current(), "Battle");
        EXPECT_FALSE(previous)
            << "the hidden world's handle reads empty, even if its object is reused";
        ASSERT_NE(main->entity, nullptr);
        EXPECT_EQ(main->entity->Entity()->EntityAssetName(), step.asset);
        ASSERT_NE(main->entity->Data, nullptr) << "the world is shown with a WorldData";
        EXPECT_EQ(main->entity->Data->WorldID, step.world);
        // Stays 0 when the pool has no entry for WorldData, which fails the check as well. A count
        // of 2 would mean that the previous world kept its data.
        int shownData = 0;
        for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos()) {
            if (info.Type() == &Loomkit::Type::Of<WorldData>())
                shownData = info.UsingReferenceCount();
        }
        EXPECT_EQ(shownData, 1) << "the hidden world returned its data";
        EXPECT_EQ(Lauch::World->CurrentWorldID().Value(), step.world);
    }
}

TEST_F(StartupFlowTest, AProcedureListedTwiceFailsTheRunAndLeaksNoProcedure) {
    auto* component =
        salon.StartScene()->GetComponentInChildren<LoomkitRuntime::ProcedureComponent>(true);
    ASSERT_NE(component, nullptr);
    // The repeated name comes last, and the counts below expect the instances made for the earlier
    // names to be given back too.
    component->AvailableProcedureTypeNames(
        {"ProcedureLaunch", "ProcedureSplash", "ProcedureLaunch"});
    // The release count can carry over from earlier use of the pool, so the test compares
    // differences: 3 launches before the first step must become 5 afterwards. A class with no pool
    // entry counts as 0.
    auto released = [](const std::string& name) {
        for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos()) {
            if (info.TypeName() == name) return info.ReleaseReferenceCount();
        }
        return 0;
    };
    const int launchBefore = released("ProcedureLaunch");
    const int splashBefore = released("ProcedureSplash");
    for (int i = 0; i < 5; ++i) salon.Step();

    const std::string expected =
        "Error: FSM '" + Loomkit::Type::Of<Loomkit::IProcedureManager>().FullName() + "' state '" +
        Loomkit::Type::Of<ProcedureLaunch>().FullName() + "' is already exist.";
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), expected), log.Lines().end())
        << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(engine::Application::Failed());
    EXPECT_EQ(released("ProcedureLaunch") - launchBefore, 2) << "both instances go back";
    EXPECT_EQ(released("ProcedureSplash") - splashBefore, 1);
    EXPECT_EQ(Lauch::Fsm->Count(), 0) << "no procedure machine was made";
}

TEST_F(StartupFlowTest, ReopeningTheCurtainReleasesTheDataItReplaces) {
    RunToBattle(120);
    auto usingData = [] {
        for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos()) {
            if (info.Type() == &Loomkit::Type::Of<TransitionData>())
                return info.UsingReferenceCount();
        }
        return 0;
    };
    const int before = usingData();
    // The data pointer is handed over inside the any: the test does not release it, and the form
    // has to do so when the data is replaced or the curtain closes.
    auto* curtain = Lauch::UI->OpenUIForm<UITransition>(
        std::any(TransitionData::Create(nullptr, nullptr, engine::Routine())), true);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(usingData(), before + 1);
    EXPECT_EQ(Lauch::UI->OpenUIForm<UITransition>(std::any(), true), curtain);
    EXPECT_EQ(curtain->data, nullptr);
    EXPECT_EQ(usingData(), before) << "a re-open without data releases the old data";
    // Two openings in a row: the first takes the count from before to before + 1, and the second
    // releases that object as it brings its own, so the count stays there instead of reaching
    // before + 2.
    Lauch::UI->OpenUIForm<UITransition>(
        std::any(TransitionData::Create(nullptr, nullptr, engine::Routine())), true);
    Lauch::UI->OpenUIForm<UITransition>(
        std::any(TransitionData::Create(nullptr, nullptr, engine::Routine())), true);
    EXPECT_EQ(usingData(), before + 1);
    for (int i = 0; i < 200 && Lauch::UI->GetUIForm<UITransition>() != nullptr; ++i) salon.Step();
    EXPECT_EQ(usingData(), before);
}

namespace {

// The "dictionaryKey" of every localized text in a template, recursively.
void CollectTemplateKeys(const engine::JsonValue& value, std::set<std::string>& keys) {
    if (value.IsObject()) {
        for (const auto& [name, member] : value.Members()) {
            // A key with a non-string value is not collected but is still searched. Strings end
            // the recursion, being neither object nor array, and the set drops repeats.
            if (name == "dictionaryKey" && member.IsString()) keys.insert(member.AsString());
            CollectTemplateKeys(member, keys);
        }
    } else if (value.IsArray()) {
        for (const engine::JsonValue& item : value.Items()) CollectTemplateKeys(item, keys);
    }
}

}  // namespace

// Every key the shipped forms and tables use reads as a real text in both languages.
TEST_F(StartupFlowTest, TextsComeFromTheCatalogsInEnglishAndSimplifiedChinese) {
    // English has to come first. A non-null maxLevel marks the language whose texts are recorded,
    // and the later one is compared with them; in the other order english[key] would be an empty
    // new entry and the comparison would pass for any real text.
    const struct {
        const char* code;
        const char* maxLevel;
    } languages[] = {{"en", "Max level"}, {"zh", nullptr}};
    std::map<std::string, std::string> english;
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        // Set before the restart so that the new run already starts in this language.
        engine::DeviceLanguage::Override(language.code);
        salon.Restart();
        RunToBattle(120);
        ASSERT_NE(Lauch::Localization, nullptr);

        // The tables' texts (guide tips, level contents) are all translated; a form may show a
        // name that reads the same in both languages.
        std::set<std::string> translated = {"MaxLevel", "LevelShow", "CostZero"};
        std::set<std::string> keys;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::string(SALON_ASSETS_DIR) + "/Templates")) {
            if (entry.path().extension() == ".json")
                CollectTemplateKeys(engine::JsonValue::ReadFile(entry.path().string()), keys);
        }
        // Builds the key from name and ID, so a row named Tip with ID 3 gives "Tip_3".
        for (const GameEventConfigInfo* row :
             Lauch::DataTable->GetDataTable<GameEventConfigInfo>()->GetAllDataRows())
            translated.insert(row->GameEventName + "_" + std::to_string(row->ID));
        for (const LevelConfigInfo* row :
             Lauch::DataTable->GetDataTable<LevelConfigInfo>()->GetAllDataRows()) {
            for (int icon : row->UnlockList)
                if (icon != 0) translated.insert("upContent_" + std::to_string(icon));
        }
        // Merged in because table keys need not appear in a template, and they must be checked for
        // a missing text too.
        keys.insert(translated.begin(), translated.end());
        for (const std::string& key : keys) {
            const std::string text = Lauch::Localization->GetString(key);
            EXPECT_EQ(text.find("<NoKey>"), std::string::npos) << key;
            EXPECT_FALSE(text.empty()) << key;
            if (language.maxLevel != nullptr) {
                english[key] = text;
            } else if (translated.count(key)) {
                EXPECT_NE(text, english[key]) << key << " is not translated";
            }
        }
        if (language.maxLevel != nullptr) {
            EXPECT_EQ(Lauch::Localization->GetString("MaxLevel"), language.maxLevel);
        }
    }
    engine::DeviceLanguage::Override("");
}

namespace {

// Writes each preset into a vector owned by the test, because the object itself is handed to the
// engine. Only a reference is kept, so the vector has to outlive the installation.
class RecordingHaptics final : public engine::Haptics {
public:
    explicit RecordingHaptics(std::vector<engine::HapticPreset>& played) : m_Played(played) {}
    void Play(engine::HapticPreset preset) override { m_Played.push_back(preset); }

private:
    std::vector<engine::HapticPreset>& m_Played;
};

}  // namespace

// The start scene's click sound and haptics reach a wired button: pressing it is heard on the
// silent backend and felt once vibration is on.
TEST_F(StartupFlowTest, APressedButtonClicksAndVibratesWithTheSceneSettings) {
    std::vector<engine::HapticPreset> felt;
    engine::Haptics::Install(std::make_unique<RecordingHaptics>(felt));
    engine::AudioSystem::UseSilent();
    RunToBattle(120);
    EXPECT_EQ(LoomkitRuntime::ButtonWiring::BtnClockSoundName(), Lauch::App->BtnClockSoundName);
    EXPECT_EQ(LoomkitRuntime::ButtonWiring::BtnCloseSoundName(), Lauch::App->BtnCloseSoundName);
    EXPECT_EQ(DataGood::HasOpenADTick(), Lauch::App->HasOpenADTick);

    auto* object = engine::GameObject::Create("btnOk");
    object->AddComponent<engine::RectTransform>();
    auto* button = object->AddComponent<engine::Button>();
    auto* listener = object->AddComponent<LoomkitRuntime::AutoAddListenerButton>();
    listener->isNeedVibration = true;
    listener->Awake();  // the template sets the flag before waking
    std::vector<std::string> clicked;
    LoomkitRuntime::ButtonWiring::WireClicks(
        {button},
        [&clicked](const std::string& name, engine::Button*) { clicked.push_back(name); });
    // The listener's own flag stays true for the whole test, so this setting alone decides whether
    // a press is felt.
    Lauch::SystemSet->Vibration(true);
    auto& silent = dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Backend());
    silent.ClearSounded();
    felt.clear();

    button->Press();
    EXPECT_EQ(clicked, std::vector<std::string>{"btnOk"});
    EXPECT_EQ(silent.Sounded(), std::vector<std::string>{Lauch::App->BtnClockSoundName});
    EXPECT_EQ(felt, std::vector<engine::HapticPreset>{engine::HapticPreset::Selection});

    Lauch::SystemSet->Vibration(false);
    button->Press();
    EXPECT_EQ(felt.size(), 1u) << "no vibration once it is off";
    // Takes the recorder out before felt, which it refers to, goes out of scope.
    engine::Haptics::Install(nullptr);
}
