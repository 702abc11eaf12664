#pragma once

#include <cstdint>

namespace LoomkitRuntime {

// Where the game's "now" (Loomkit::UtcTicks::Now: buff ends, offline time, daily resets,
// sign-in, spin, ad cooldowns) comes from. A windowed game reads the real clock. A headless run
// lives on game time: UTC starts at a chosen instant and moves with the run's unscaled time, so
// a 5-minute boost lasts 5 minutes of play however fast the frames go, and two runs of one seed
// read the same times.
class GameUtcClock {
public:
    // The system clock.
    static void UseRealTime();
    // UTC = `startTicks` at the current unscaled time, moving with it from there.
    static void UseGameTime(std::int64_t startTicks);
    static bool OnGameTime();
    // Moves the game-time clock on by `seconds` (as if the player had been away).
    static void Skip(double seconds);
};

}  // namespace LoomkitRuntime
