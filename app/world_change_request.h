#pragma once

#include <functional>

// How a world change is asked for: the current procedure hands the change to the transition,
// which covers the screen, clears the scene and runs `change`. The change must update the
// world data and then call GoToMain.
class WorldChangeRequest {
public:
    static constexpr const char* TransitionAction = "TransitionAction";

    static void Fire(std::function<void()> change);
    // Asks, at once, for the main procedure (no data).
    static void GoToMain();
    // The two changes the game offers: open the next world, or go back to the last one.
    static void ToNextWorld();
    static void ToLastWorld();
};
