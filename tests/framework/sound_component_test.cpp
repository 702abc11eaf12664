/*
 * Runs the sound component in a small scene with silent audio and checks the groups it builds,
 * playing by name, and its refusal to start without a base component. The fixture puts one row in
 * the sound table, creates the base, event and sound objects, and runs a frame in which the
 * component starts and makes its groups. The tests then ask for sounds by table name and group,
 * and read the result from the agents' serial ids or from captured log lines. Engine and framework
 * state is global, so it is undone after a test.
 */
#include "framework/runtime/sound/sound_component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_system.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/sound_config_info.h"
#include "framework/runtime/components/base_component.h"
#include "framework/runtime/components/default_log_helper.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/runtime_types.h"

using LoomkitRuntime::SoundComponent;

namespace {

class SoundComponentTest : public ::testing::Test {
protected:
    // The scene comes from a member initialiser, so it already exists when this body creates
    // objects. The table row is added before the frame that starts the component.
    SoundComponentTest() {
        LoomkitRuntime::RuntimeTypes::Register();
        engine::AudioSystem::UseSilent();
        engine::Time::Reset();
        engine::AudioClipLibrary::SetRoot(SALON_ASSETS_DIR);
        engine::Logger::SetConsole(false);
        // The capture is a plain function with a context pointer, so the lambda captures nothing
        // and gets the address of lines through context.
        engine::Logger::SetCapture(
            [](engine::LogLevel, std::string_view message, void* context) {
                static_cast<std::vector<std::string>*>(context)->emplace_back(message);
            },
            &lines);
        Loomkit::LoomkitLog::SetLogHelper(std::make_unique<LoomkitRuntime::DefaultLogHelper>());

        auto* table = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                          ->CreateDataTable<Loomkit::SoundConfigInfo>();
        auto row = std::make_unique<Loomkit::SoundConfigInfo>();
        row->ID = 1;
        row->SoundName = "btnClick";
        row->SoundAsset = "Sounds/btnClick";
        table->AddDataRow(std::move(row));

        auto* framework = engine::GameObject::Create("Loomkit");
        framework->AddComponent<LoomkitRuntime::BaseComponent>();
        framework->AddComponent<LoomkitRuntime::EventComponent>();
        sound = engine::GameObject::Create("Sound")->AddComponent<SoundComponent>();
        // Set between AddComponent and the first frame, because the groups are built from this
        // list when the component starts. The second value is the protection from replacement by
        // equal priority, the last the number of agents: BGM has one protected agent, EFF has ten
        // that may be replaced.
        sound->m_SoundGroups = {{"BGM", true, false, 1, 1}, {"EFF", false, false, 1, 10}};
        engine::FrameLoop::RunFrame(platform);
    }
    // The capture is cleared first because it points at lines, a member of this fixture. The scene
    // goes before the framework shuts down, so components are torn down while its modules still
    // exist.
    ~SoundComponentTest() override {
        Loomkit::LoomkitLog::SetLogHelper(nullptr);
        engine::Logger::SetCapture(nullptr, nullptr);
        engine::Logger::SetConsole(true);
        scene.reset();
        Loomkit::LoomkitEntry::Shutdown();
        engine::FrameLoop::ClearHooks();
        engine::AudioClipLibrary::SetRoot("");
        engine::DestroyQueue::Clear();
        engine::PlayerPrefs::DeleteAll();
    }

    std::vector<std::string> lines;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
    SoundComponent* sound = nullptr;
};

}  // namespace

// Uses no fixture, since the fixture would add the very base component that has to be absent. It
// therefore installs the log helper and cleans up the global state by itself.
TEST(SoundComponent, NeedsTheBaseComponent) {
    auto scene = std::make_unique<engine::Scene>("Bare");
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundComponent>();
    Loomkit::LoomkitLog::SetLogHelper(std::make_unique<LoomkitRuntime::DefaultLogHelper>());
    try {
        // Called directly: an exception thrown out of the frame's start pass would leave the
        // engine's start queue behind.
        sound->Start();
        ADD_FAILURE() << "started without a base component";
    } catch (const Loomkit::LoomkitException& e) {
        EXPECT_STREQ(e.what(), "Base component is invalid.");
    }
    Loomkit::LoomkitLog::SetLogHelper(nullptr);
    scene.reset();
    Loomkit::LoomkitEntry::Shutdown();
    engine::DestroyQueue::Clear();
}

TEST_F(SoundComponentTest, BuildsTheConfiguredGroupsUnderItself) {
    auto* root = sound->GetTransform();
    EXPECT_NE(root->Find("Sound Helper"), nullptr);
    EXPECT_NE(root->Find("Sound Instances/Sound Group - BGM/Sound Agent Helper - BGM - 0"),
              nullptr);
    EXPECT_NE(root->Find("Sound Instances/Sound Group - EFF/Sound Agent Helper - EFF - 9"),
              nullptr);
    // Agents are numbered from 0, so the child ending in 9 above is the tenth and last. Adding a
    // group whose name is taken returns false.
    EXPECT_EQ(sound->GetSoundGroup("EFF")->SoundAgentCount(), 10);
    EXPECT_TRUE(sound->GetSoundGroup("BGM")->AvoidBeingReplacedBySamePriority());
    EXPECT_FALSE(sound->AddSoundGroup("EFF", 2));
}

TEST_F(SoundComponentTest, PlaysByNameAndMutesTheGroup) {
    // Serial ids start at 1. Ten plays fill the ten agents, and the eleventh takes agent 0, which
    // held serial 1.
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(sound->PlaySound("btnClick", "EFF"), i);
    auto agents = sound->GetSoundGroup("EFF")->GetAllSoundAgents();
    EXPECT_EQ(agents[0]->SerialId(), 11) << "the eleventh replaced the earliest";
    EXPECT_TRUE(agents[5]->IsPlaying());

    sound->GetSoundGroup("EFF")->Mute(true);
    for (auto* agent : agents) EXPECT_TRUE(agent->Mute());
    sound->GetSoundGroup("EFF")->Mute(false);
    for (auto* agent : agents) EXPECT_FALSE(agent->Mute());

    // The table knows only btnClick. Agent 1 holds serial 2, the oldest after the eleventh play,
    // so it would be the next one replaced if the unknown name played anything.
    EXPECT_EQ(sound->PlaySound("nope", "EFF"), -1);
    EXPECT_EQ(lines.back(), "nope is not find");
    EXPECT_EQ(agents[1]->SerialId(), 2) << "a missing name plays nothing";
}
