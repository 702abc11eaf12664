/*
 * Owns the program's audio backend through a static pointer that starts out silent, so Backend()
 * has an object to return before a device is opened.
 */
#include "engine/audio/audio_system.h"

#include <memory>
#include <string>

#include "engine/audio/sdl_mixer_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/logger.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& AudioSystem::Backend() { return *Current(); }

bool AudioSystem::OpenDevice() {
    std::string error;
    auto device = SdlMixerAudioBackend::Open(error);
    if (!device) {
        Logger::Warning("No audio device (" + error + "); sounds are silent.");
        UseSilent();
        return false;
    }
    // The new device is already open here; the assignment destroys the previous backend, and
    // references taken from Backend() earlier end with it.
    Current() = std::move(device);
    return true;
}

void AudioSystem::UseSilent() { Current() = std::make_unique<SilentAudioBackend>(); }

void AudioSystem::Update(float unscaledDeltaTime) { Current()->Update(unscaledDeltaTime); }

}  // namespace engine
