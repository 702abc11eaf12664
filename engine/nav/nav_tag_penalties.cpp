/*
 * Keeps one penalty per area tag and checks the tag on both reads and writes.
 */
#include "engine/nav/nav_tag_penalties.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Throws before the tag is cast to an unsigned index, where -1 would become huge.
void CheckTag(int tag) {
    if (tag < 0 || tag >= NavTagPenalties::kTagCount)
        throw std::out_of_range("nav tag " + std::to_string(tag) + " is outside 0.." +
                                std::to_string(NavTagPenalties::kTagCount - 1));
}
}  // namespace

int NavTagPenalties::Penalty(int tag) const {
    CheckTag(tag);
    return m_Penalties[static_cast<std::size_t>(tag)];
}

void NavTagPenalties::Penalty(int tag, int penalty) {
    CheckTag(tag);
    m_Penalties[static_cast<std::size_t>(tag)] = penalty;
}

}  // namespace engine
