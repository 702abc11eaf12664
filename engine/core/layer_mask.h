#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// Bit mask of layers, and the table of the 32 layer names. Layers 0, 1, 2, 4 and 5 carry the
// engine's built-in names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI");
// the game names the others with SetLayerName.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}    // NOLINT: a mask converts like an int
    constexpr operator int() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0;
    }

    // The layer number of a name, or -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    // The name of a layer, empty when unnamed or out of range.
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string> names);
    // Names a user layer; throws std::invalid_argument for a layer outside 0..31.
    static void SetLayerName(int layer, std::string name);
    static void ResetLayerNames();
};

}  // namespace engine
