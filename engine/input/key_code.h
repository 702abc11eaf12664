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
};

}  // namespace engine
