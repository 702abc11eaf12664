#pragma once

#include <memory>

#include "engine/haptics/haptic_preset.h"

namespace engine {

// The platform's vibration service. One player is installed at a time; until a platform
// installs its own, the desktop player (a Debug log line per preset) serves.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPreset preset) = 0;

    static Haptics& Current();
    // nullptr puts the desktop player back.
    static void Install(std::unique_ptr<Haptics> haptics);
};

}  // namespace engine
