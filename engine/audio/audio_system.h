#pragma once

#include "engine/audio/audio_backend.h"

namespace engine {

// The program's one audio backend. Until a device is opened it is the silent backend.
// Choose the backend at start-up, before any audio source exists.
class AudioSystem {
public:
    static AudioBackend& Backend();
    // Opens the sound device; when there is none, logs a warning and stays silent.
    // Returns whether a device is in use.
    static bool OpenDevice();
    static void UseSilent();
    // Advances the play positions; the frame loop calls it once a frame with the real frame time.
    static void Update(float unscaledDeltaTime);
};

}  // namespace engine
