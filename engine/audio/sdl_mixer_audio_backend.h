#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays channels on the sound device through SDL2_mixer, one mixer channel per audio channel.
// Pitch changes only the tracked play position, not what is heard.
class SdlMixerAudioBackend final : public AudioBackend {
public:
    // nullptr when no device can be opened; `error` then says why.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string& error);
    ~SdlMixerAudioBackend() override;

    const char* Name() const override { return "sdl-mixer"; }

protected:
    void DeviceOpen(int channel) override;
    void DevicePlay(int channel, const AudioClip& clip, bool loop, float startTime) override;
    void DeviceStop(int channel) override;
    void DevicePause(int channel, bool paused) override;
    void DeviceVolume(int channel, float volume) override;

private:
    struct Impl;
    explicit SdlMixerAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
