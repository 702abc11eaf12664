#pragma once

namespace engine {
class GameObject;
struct CommandLine;
}  // namespace engine

// What the program builds first: every class registered, then the start scene's roots — the
// framework and the entry behaviour, and the SDK bootstrap beside them.
class GameStart {
public:
    // Returns the root that holds the framework components.
    static engine::GameObject* BuildStartScene();
    // The game's UTC clock for this run: the real clock in a window; game time in a headless
    // run (from the real time at launch) or wherever --utc sets the start.
    static void StartClock(const engine::CommandLine& options, bool headless);
};
