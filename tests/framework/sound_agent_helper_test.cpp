/*
 * Plays sounds through SoundManager on DefaultSoundAgentHelper components and checks timing,
 * volume fades, pausing and stopping. The fixture builds one group with two agents, so two sounds
 * can run at the same time. Audio output is silent and each frame lasts a fixed 0.1 s, which lets
 * a test state positions and volumes as exact sums of frames. PlaySound returns a serial number,
 * and the later pause, resume and stop calls use it to name the sound.
 */
#include "framework/runtime/sound/default_sound_agent_helper.h"

#include <gtest/gtest.h>

#include "support/global_state.h"

#include <memory>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "framework/core/sound/sound_manager.h"
#include "framework/runtime/sound/default_sound_group_helper.h"
#include "framework/runtime/sound/default_sound_helper.h"

using LoomkitRuntime::DefaultSoundAgentHelper;

namespace {

class SoundAgentHelperTest : public ::testing::Test {
protected:
    SoundAgentHelperTest() {
        engine::AudioSystem::UseSilent();
        engine::Time::Reset();
        engine::Time::FixedFrameDelta(0.1f);
        auto* root = engine::GameObject::Create("Sound");
        soundHelper = root->AddComponent<LoomkitRuntime::DefaultSoundHelper>();
        groupHelper = root->AddComponent<LoomkitRuntime::DefaultSoundGroupHelper>();
        sound.SetSoundHelper(soundHelper);
        // The group has to exist before the loop adds agents to it by name.
        sound.AddSoundGroup("EFF", false, false, 1, groupHelper);
        for (int i = 0; i < 2; ++i) {
            auto* agent = engine::GameObject::Create("agent", root->GetTransform())
                              ->AddComponent<DefaultSoundAgentHelper>();
            agents.push_back(agent);
            sound.AddSoundAgentHelper("EFF", agent);
        }
    }
    ~SoundAgentHelperTest() override { testsupport::GlobalState::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(platform);
    }

    // One second of silence.
    std::shared_ptr<engine::AudioClip> clip =
        std::make_shared<engine::AudioClip>("second", 100, 1, std::vector<std::int16_t>(100, 0));
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
    Loomkit::SoundManager sound;
    LoomkitRuntime::DefaultSoundHelper* soundHelper = nullptr;
    LoomkitRuntime::DefaultSoundGroupHelper* groupHelper = nullptr;
    std::vector<DefaultSoundAgentHelper*> agents;
};

}  // namespace

TEST_F(SoundAgentHelperTest, PlaysOnTheAudioSourceUntilTheClipEnds) {
    const int first = sound.PlaySound(clip, "EFF");
    EXPECT_TRUE(agents[0]->IsPlaying());
    EXPECT_FLOAT_EQ(agents[0]->Length(), 1.0f);
    Frames(5);
    EXPECT_NEAR(agents[0]->Time(), 0.5f, 1e-4);
    // The first agent is still busy at 0.5 s, so this sound goes to the second one.
    sound.PlaySound(clip, "EFF");
    // The first clip has now had 1.1 s and is over; the second is at 0.6 s and still plays.
    Frames(6);
    EXPECT_FALSE(agents[0]->IsPlaying()) << "the first clip ended";
    EXPECT_TRUE(agents[1]->IsPlaying());
    // Only two sounds were started, so this serial belongs to none of them and there is nothing to
    // stop.
    EXPECT_FALSE(sound.StopSound(first + 10));
}

TEST_F(SoundAgentHelperTest, FadesInAndResumesOnlyWhatWasPaused) {
    auto* params = Loomkit::PlaySoundParams::Create();
    params->FadeInSeconds(0.4f);
    params->VolumeInSoundGroup(0.8f);
    // Looping keeps the clip from ending by itself, so a sound that stops here was paused or
    // stopped by a call.
    params->Loop(true);
    const int serial = sound.PlaySound(clip, "EFF", params);
    EXPECT_FLOAT_EQ(agents[0]->AudioSource()->Volume(), 0.0f);
    Frames(2);
    // After 0.2 s of a 0.4 s fade the volume is half of 0.8. Three more frames pass the end of the
    // fade, and it stays at 0.8.
    EXPECT_NEAR(agents[0]->AudioSource()->Volume(), 0.4f, 1e-4);
    Frames(3);
    EXPECT_NEAR(agents[0]->AudioSource()->Volume(), 0.8f, 1e-4);

    sound.ResumeSound(serial);
    EXPECT_NEAR(agents[0]->AudioSource()->Volume(), 0.8f, 1e-4)
        << "resuming a playing sound changes nothing";
    sound.PauseSound(serial);
    EXPECT_FALSE(agents[0]->IsPlaying());
    sound.ResumeSound(serial);
    EXPECT_TRUE(agents[0]->IsPlaying());
    EXPECT_NEAR(agents[0]->AudioSource()->Volume(), 0.8f, 1e-4);

    sound.StopSound(serial, 0.2f);
    // A stop with a fade keeps the source playing until the 0.2 s are over; three frames of 0.1 s
    // take it past that.
    EXPECT_TRUE(agents[0]->IsPlaying()) << "fading out";
    Frames(3);
    EXPECT_FALSE(agents[0]->IsPlaying());
}
