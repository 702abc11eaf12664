#pragma once

// While the game starts (from the entry behaviour's wake until play begins), a routine that
// ends by an exception fails the run instead of leaving the loading screen up for ever.
class StartupWatch {
public:
    static void Begin();
    static void End();
    static bool Watching();
};
