#pragma once

#include "engine/haptics/haptics.h"

namespace engine {

// Desktops cannot vibrate: each preset becomes a Debug log line "haptic <preset>".
class DesktopHaptics final : public Haptics {
public:
    void Play(HapticPreset preset) override;
};

}  // namespace engine
