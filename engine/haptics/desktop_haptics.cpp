/*
 * Logs the preset by name; a value outside the enum logs "haptic unknown".
 */
#include "engine/haptics/desktop_haptics.h"

#include <string>

#include "engine/core/logger.h"

namespace engine {

void DesktopHaptics::Play(HapticPreset preset) {
    Logger::Debug("haptic " + std::string(HapticPresetName(preset)));
}

}  // namespace engine
