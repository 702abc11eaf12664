/*
 * Looks up a behaviour's fields by name and converts their text on each call, giving the caller's
 * fallback when the name is absent.
 */
#include "engine/animation/animator_state_fields.h"

#include <cstdlib>

namespace engine {

std::string AnimatorStateFields::Text(std::string_view name, std::string fallback) const {
    const auto it = m_Values.find(name);
    return it == m_Values.end() ? fallback : it->second;
}

float AnimatorStateFields::Number(std::string_view name, float fallback) const {
    const auto it = m_Values.find(name);
    if (it == m_Values.end()) return fallback;
    char* end = nullptr;
    const float value = std::strtof(it->second.c_str(), &end);
    // strtof leaves end at the start when it converts nothing, so "fast" gives the fallback while
    // "2.5x" gives 2.5.
    return end != it->second.c_str() ? value : fallback;
}

bool AnimatorStateFields::Flag(std::string_view name, bool fallback) const {
    const auto it = m_Values.find(name);
    if (it == m_Values.end()) return fallback;
    return it->second == "true" || it->second == "1";
}

}  // namespace engine
