#pragma once

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing but keeps the same channel state as a device would (headless, tests, no device).
class SilentAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "silent"; }
};

}  // namespace engine
