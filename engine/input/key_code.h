#pragma once

namespace engine {

// Keyboard keys the game reads, numbered as the phone engine numbers them (letters are their
// lower-case character codes), so recorded input stays readable.
enum class KeyCode {
    None = 0,
    Escape = 27,
    Space = 32,
    A = 97,
    D = 100,
    S = 115,
    W = 119,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F2 = 283,
    F3 = 284,
    F4 = 285,
    F5 = 286,
    F6 = 287,
    F7 = 288,
    F8 = 289,
    F9 = 290,
    F10 = 291,
    F11 = 292,
    F12 = 293,
};

}  // namespace engine
