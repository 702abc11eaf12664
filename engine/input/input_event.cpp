/*
 * Converts an event to a line of text and back, using one name table for both directions.
 */
#include "engine/input/input_event.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace engine {

namespace {
// Indexed by InputEventKind, so the order must match the enum: KeyDown is 8 and finds "keydown".
constexpr std::array<const char*, 10> kNames = {"mousemove", "mousedown", "mouseup", "scroll",
                                                "touchdown", "touchmove", "touchup", "touchcancel",
                                                "keydown",   "keyup"};
}

std::string InputEvent::ToText() const {
    char buffer[160];
    // Nine significant digits are enough for a float to read back exactly.
    std::snprintf(buffer, sizeof buffer, "%s %d %.9g %.9g %.9g",
                  kNames[static_cast<std::size_t>(kind)], id, static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(value));
    return buffer;
}

bool InputEvent::FromText(const std::string& text, InputEvent& event) {
    std::istringstream in(text);
    std::string name;
    // Parsed into a local, so `event` stays untouched on failure.
    InputEvent parsed;
    if (!(in >> name >> parsed.id >> parsed.x >> parsed.y >> parsed.value)) return false;
    std::string extra;
    // A sixth field makes the line invalid.
    if (in >> extra) return false;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) {
            parsed.kind = static_cast<InputEventKind>(i);
            event = parsed;
            return true;
        }
    return false;
}

}  // namespace engine
