#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Channels that play clips. The base keeps every channel's state (clip, loop, volume, mute,
// pitch, playing, paused, play position) on the frame time it is given, so that every
// backend reports the same playing state and time; a device backend only mirrors it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* Name() const = 0;

    int OpenChannel();
    void CloseChannel(int channel);

    void Play(int channel, std::shared_ptr<const AudioClip> clip, float startTime);
    void Stop(int channel);
    void Pause(int channel);
    void Resume(int channel);
    void SetLoop(int channel, bool loop);
    void SetVolume(int channel, float volume);
    void SetMute(int channel, bool mute);
    void SetPitch(int channel, float pitch);
    void SetTime(int channel, float time);

    bool IsPlaying(int channel) const;
    bool IsPaused(int channel) const;
    float Time(int channel) const;
    float Volume(int channel) const;
    bool Mute(int channel) const;

    // Advances every playing channel by the real frame time; a clip that is not looping
    // stops at its end.
    void Update(float unscaledDeltaTime);

protected:
    virtual void DeviceOpen(int /*channel*/) {}
    virtual void DeviceClose(int /*channel*/) {}
    virtual void DevicePlay(int /*channel*/, const AudioClip& /*clip*/, bool /*loop*/,
                            float /*startTime*/) {}
    virtual void DeviceStop(int /*channel*/) {}
    virtual void DevicePause(int /*channel*/, bool /*paused*/) {}
    // 0..1, already 0 when muted.
    virtual void DeviceVolume(int /*channel*/, float /*volume*/) {}

private:
    struct Channel {
        bool open = false;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1;
        bool mute = false;
        float pitch = 1;
        bool playing = false;
        bool paused = false;
        float time = 0;
    };

    Channel* Find(int channel);
    const Channel* Find(int channel) const;
    Channel& Require(int channel);
    void RefreshVolume(int channel, const Channel& state);

    std::vector<Channel> m_Channels;
};

}  // namespace engine
