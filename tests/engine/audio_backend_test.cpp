/*
 * Checks the audio backend that keeps time without making sound, and the reader for WAV files.
 * Channels are opened, given a one-second clip and moved on by Update with chosen time steps, so
 * positions can be worked out by hand. The clip test loads sounds shipped with the game and then
 * feeds the parser byte lists that are broken in known ways.
 */
#include "engine/audio/audio_backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/silent_audio_backend.h"

using engine::AudioClip;
using engine::SilentAudioBackend;

namespace {

// One second of silence at 100 frames per second.
std::shared_ptr<AudioClip> OneSecond() {
    return std::make_shared<AudioClip>("beep", 100, 1, std::vector<std::int16_t>(100, 0));
}

}  // namespace

TEST(SilentAudioBackend, TracksPlayingStateAndTime) {
    SilentAudioBackend audio;
    const int once = audio.OpenChannel();
    const int looped = audio.OpenChannel();
    audio.SetLoop(looped, true);
    audio.Play(once, OneSecond(), 0);
    // The last argument is the position to start from, so this channel runs half a second ahead of
    // the other.
    audio.Play(looped, OneSecond(), 0.5f);

    audio.Update(0.25f);
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_FLOAT_EQ(audio.Time(once), 0.25f);
    EXPECT_FLOAT_EQ(audio.Time(looped), 0.75f);

    // The first channel comes to 0.75 s; the looped one would be at 1.25 s and wraps to 0.25 s.
    audio.Update(0.5f);
    EXPECT_FLOAT_EQ(audio.Time(looped), 0.25f);  // wrapped around
    audio.Pause(once);
    // A paused channel keeps its position however long the step, so it resumes from 0.75 s and the
    // 0.3 s below carry it past its end.
    audio.Update(10);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_FLOAT_EQ(audio.Time(once), 0.75f);
    audio.Resume(once);
    audio.Update(0.3f);
    EXPECT_FALSE(audio.IsPlaying(once));  // reached its end
    EXPECT_TRUE(audio.IsPlaying(looped));

    audio.SetPitch(looped, 2);
    const float before = audio.Time(looped);
    // Pitch 2 turns 0.1 s into 0.2 s of clip. The looped channel stands at about 0.55 s, so the
    // step does not cross the end and the plain sum holds.
    audio.Update(0.1f);
    EXPECT_NEAR(audio.Time(looped), before + 0.2f, 1e-5);
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
}

TEST(SilentAudioBackend, MuteKeepsPlayingAndClosedChannelsAreRefused) {
    SilentAudioBackend audio;
    const int channel = audio.OpenChannel();
    audio.SetMute(channel, true);
    audio.Play(channel, OneSecond(), 0);
    EXPECT_TRUE(audio.IsPlaying(channel));
    EXPECT_TRUE(audio.Mute(channel));
    audio.CloseChannel(channel);
    // Asking about a closed channel is allowed and answers false, while playing on it throws.
    EXPECT_FALSE(audio.IsPlaying(channel));
    EXPECT_THROW(audio.Play(channel, OneSecond(), 0), std::invalid_argument);
}

TEST(AudioClip, ReadsTheGameClipsAndRejectsBrokenFiles) {
    for (const char* name : {"btnClick", "coin", "unlock", "levelUp", "cashRegister"}) {
        auto clip = AudioClip::LoadWav(std::string(SALON_ASSETS_DIR) + "/Sounds/" + name + ".wav");
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.02f) << name;
        EXPECT_LT(clip->Length(), 2.0f) << name;
    }
    // The size field is little-endian and counts only the four letters "WAVE", so this is a
    // complete header with no chunks after it.
    const std::vector<std::uint8_t> riffOnly = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    std::vector<std::uint8_t> truncated = riffOnly;
    // The data chunk claims 100 bytes but only two follow.
    truncated.insert(truncated.end(), {'d', 'a', 't', 'a', 100, 0, 0, 0, 1, 2});
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {{'n', 'o', 'p', 'e'}, "not a RIFF/WAVE file"},
        {riffOnly, "no 'data' chunk"},
        {truncated, "runs past the end"},
    };
    for (const auto& c : cases) {
        try {
            AudioClip::FromWavBytes("x", c.bytes, "broken.wav");
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& e) {
            // The label passed as the last argument must be in the message too, so that a bad file
            // can be found by name.
            EXPECT_NE(std::string(e.what()).find(std::string("broken.wav: ")), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
