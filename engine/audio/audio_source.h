#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace engine {

// Plays a clip on its own channel of the audio backend. Disabling the source stops it;
// a clone copies the settings but does not play.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }
    void Clip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return m_Volume; }
    void Volume(float volume);
    bool Mute() const { return m_Mute; }
    void Mute(bool mute);
    bool Loop() const { return m_Loop; }
    void Loop(bool loop);
    float Pitch() const { return m_Pitch; }
    void Pitch(float pitch);
    // Kept for callers that set them; the mixer plays every clip flat and in the middle.
    float PanStereo() const { return m_PanStereo; }
    void PanStereo(float value) { m_PanStereo = value; }
    float SpatialBlend() const { return m_SpatialBlend; }
    void SpatialBlend(float value) { m_SpatialBlend = value; }
    float MaxDistance() const { return m_MaxDistance; }
    void MaxDistance(float value) { m_MaxDistance = value; }
    float DopplerLevel() const { return m_DopplerLevel; }
    void DopplerLevel(float value) { m_DopplerLevel = value; }
    int Priority() const { return m_Priority; }
    void Priority(int value) { m_Priority = value; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Play position in seconds.
    float Time() const;
    void Time(float seconds);

    void OnDisable() override;

private:
    int Channel();

    std::shared_ptr<const AudioClip> m_Clip;
    float m_Volume = 1;
    bool m_Mute = false;
    bool m_Loop = false;
    float m_Pitch = 1;
    float m_PanStereo = 0;
    float m_SpatialBlend = 0;
    float m_MaxDistance = 500;
    float m_DopplerLevel = 1;
    int m_Priority = 128;
    float m_PendingTime = 0;
    int m_Channel = -1;
    const void* m_ChannelBackend = nullptr;
};

}  // namespace engine
