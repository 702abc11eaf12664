#pragma once

#include <functional>

// How the screens ask for a world change. The application fills these at start-up with its
// transition (cover the screen, clear the scene, change the world, show it).
struct WorldChange {
    // Goes to the next world, opening it when it is not open yet.
    static inline std::function<void()> ToNextWorld;
    // Goes back to the world before the current one.
    static inline std::function<void()> ToLastWorld;
};
