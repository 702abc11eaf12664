#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio_clip.h"

using engine::AudioSystem;

// SDL's audio thread asks for real-time priority over D-Bus, whose library keeps one
// connection buffer until the process ends; the leak checker is told that this one is known.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The device path with SDL's dummy driver: the mixer is opened, a clip is converted and
// played on its channel, and the tracked state matches the silent backend's.
TEST(AudioSystem, DeviceBackendPlaysAClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!AudioSystem::OpenDevice()) GTEST_SKIP() << "no SDL audio driver";
    auto clip = engine::AudioClip::LoadWav(std::string(SALON_ASSETS_DIR) + "/Sounds/coin.wav");
    auto& audio = AudioSystem::Backend();
    EXPECT_STREQ(audio.Name(), "sdl-mixer");
    const int channel = audio.OpenChannel();
    audio.SetVolume(channel, 0.5f);
    audio.Play(channel, clip, 0.1f);
    AudioSystem::Update(0.05f);
    EXPECT_TRUE(audio.IsPlaying(channel));
    AudioSystem::Update(clip->Length());
    EXPECT_FALSE(audio.IsPlaying(channel));
    audio.CloseChannel(channel);
    AudioSystem::UseSilent();
    EXPECT_STREQ(AudioSystem::Backend().Name(), "silent");
}
