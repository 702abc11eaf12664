/*
 * Keeps one table of 32 layer names, built on first use, and converts between names, numbers and
 * bit masks. ResetLayerNames restores the built-in names and drops those the game has set.
 */
#include "engine/core/layer_mask.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

using Names = std::array<std::string, 32>;

Names BuiltInNames() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

Names& TheNames() {
    static Names names = BuiltInNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers are stored as empty strings, so without this check an empty name would match
    // layer 3 of the built-in table. If two layers share a name, the lower number wins.
    if (name.empty()) return -1;
    const Names& names = TheNames();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return TheNames()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& name : names) {
        const int layer = NameToLayer(name);
        // Unknown names add nothing. "Default" and "Water" give 1 | 16 = 17.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32)
        throw std::invalid_argument("layer " + std::to_string(layer) +
                                    " is out of range 0..31 (name '" + name + "')");
    TheNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() { TheNames() = BuiltInNames(); }

}  // namespace engine
