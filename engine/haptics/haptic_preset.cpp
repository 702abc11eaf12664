/*
 * Turns a preset into its text through a table lookup.
 */
#include "engine/haptics/haptic_preset.h"

#include <array>

namespace engine {

std::string_view HapticPresetName(HapticPreset preset) {
    // Must follow the enum's order: RigidImpact is 7 and finds names[7], "rigidImpact".
    static constexpr std::array<std::string_view, 9> names{
        "selection",    "success",     "warning",     "failure",   "lightImpact",
        "mediumImpact", "heavyImpact", "rigidImpact", "softImpact"};
    const auto index = static_cast<std::size_t>(preset);
    return index < names.size() ? names[index] : std::string_view("unknown");
}

}  // namespace engine
