/*
 * Declares the sound agent that plays through an engine audio source, keeping the playback state
 * next to the pointer to that source. The public overrides are what the sound module calls, and
 * the private Source, FadeTo and CancelFade are the shared steps beneath them. One Fade record
 * serves fade-ins and fade-outs alike, so starting a fade replaces the previous one.
 */
#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "framework/runtime/sound/sound_agent_helper_base.h"

namespace LoomkitRuntime {

// A sound channel on an engine audio source (added to its object when missing). Sound
// assets given to it are engine::AudioClip. Fades run on real frame time.
class DefaultSoundAgentHelper final : public SoundAgentHelperBase {
public:
    void Awake() override;
    void Update() override;

    bool IsPlaying() const override;
    float Length() const override;
    float Time() const override;
    void Time(float value) override;
    bool Mute() const override;
    void Mute(bool value) override;
    bool Loop() const override;
    void Loop(bool value) override;
    int Priority() const override;
    void Priority(int value) override;
    float Volume() const override;
    void Volume(float value) override;
    float Pitch() const override;
    void Pitch(float value) override;
    float PanStereo() const override;
    void PanStereo(float value) override;
    float SpatialBlend() const override;
    void SpatialBlend(float value) override;
    float MaxDistance() const override;
    void MaxDistance(float value) override;
    float DopplerLevel() const override;
    void DopplerLevel(float value) override;

    void Play(float fadeInSeconds) override;
    void Stop(float fadeOutSeconds) override;
    void Pause(float fadeOutSeconds) override;
    void Resume(float fadeInSeconds) override;
    void Reset() override;
    bool SetSoundAsset(const std::shared_ptr<const void>& soundAsset) override;

    // Null until the source has been needed once; unlike Source(), it does not create one.
    engine::AudioSource* AudioSource() const { return m_AudioSource; }

private:
    // A default-constructed Fade is inactive, which is how a fade is cancelled.
    struct Fade {
        bool active = false;
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
        std::function<void()> done;
    };

    engine::AudioSource& Source();
    void FadeTo(float volume, float seconds, std::function<void()> done);
    void CancelFade();

    engine::AudioSource* m_AudioSource = nullptr;
    // Saved by the first Pause and restored by Resume.
    float m_VolumeWhenPause = 0;
    bool m_Paused = false;
    // The last volume asked for through the setter; fade steps leave it alone.
    float m_TargetVolume = 1;
    Fade m_Fade;
};

}  // namespace LoomkitRuntime
