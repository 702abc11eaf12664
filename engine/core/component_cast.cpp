/*
 * Fills the offset table that ComponentCast::As reads, growing rows and columns on demand.
 */
#include "engine/core/component_cast.h"

namespace engine {

std::int32_t ComponentCast::Learn(int target, int dynamicType, const void* component,
                                  const void* typed) {
    const auto row = static_cast<std::size_t>(target);
    const auto column = static_cast<std::size_t>(dynamicType);
    if (row >= s_Offsets.size()) s_Offsets.resize(row + 1);
    std::vector<std::int32_t>& offsets = s_Offsets[row];
    // Columns added by growth hold kUnknown, so those pairs still ask dynamic_cast first.
    if (column >= offsets.size()) offsets.resize(column + 1, kUnknown);
    // A T that starts 16 bytes into the component is stored as 16. Zero is a valid offset, hence
    // the separate kNone.
    offsets[column] = typed == nullptr
                          ? kNone
                          : static_cast<std::int32_t>(static_cast<const char*>(typed) -
                                                      static_cast<const char*>(component));
    return offsets[column];
}

}  // namespace engine
