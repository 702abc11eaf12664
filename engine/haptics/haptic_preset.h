#pragma once

#include <string_view>

namespace engine {

// The named vibration patterns a phone's haptics library offers.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

std::string_view HapticPresetName(HapticPreset preset);

}  // namespace engine
