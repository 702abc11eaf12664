#pragma once

#include <string>

namespace engine {

enum class InputEventKind {
    MouseMove,
    MouseDown,
    MouseUp,
    Scroll,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    KeyDown,
    KeyUp
};

// One raw input event in screen pixels, origin at the bottom-left corner.
// `id` is the mouse button (0 left, 1 right, 2 middle), the finger id or the key code
// (KeyCode); `value` the scroll-wheel step.
struct InputEvent {
    InputEventKind kind = InputEventKind::MouseMove;
    int id = 0;
    float x = 0;
    float y = 0;
    float value = 0;

    // "<kind> <id> <x> <y> <value>" with the kind's lower-case name.
    std::string ToText() const;
    // False when the text is not an event line.
    static bool FromText(const std::string& text, InputEvent& event);
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace engine
