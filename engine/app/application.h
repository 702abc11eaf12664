#pragma once

#include "engine/app/command_line.h"
#include "engine/app/platform.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

// One run of the game: sets up logging, the random seed, the assets folder, the clock and
// the save file from the command line, runs the frame loop on the platform until a limit,
// a quit request or a signal (SIGINT, SIGTERM) ends it (SIGUSR1 raises the low-memory
// notice at the next frame), then shuts down in order: every
// object destroyed (OnDisable, OnDestroy), routines ended, the save committed and closed.
class Application {
public:
    using PlatformFactory = std::function<std::unique_ptr<Platform>(const CommandLine&)>;
    using Startup = std::function<void(Scene&)>;

    // The window platform, used unless --headless. Without one a run is headless.
    static void SetWindowPlatform(PlatformFactory factory);
    // Builds the first scene; without one the game starts on an empty scene.
    static void SetStartup(Startup startup);
    // Returns the exit status.
    static int Run(const CommandLine& options);
    static void Quit();
    static bool Headless();
    // Ends the run as failed (exit status 1); the first reason is kept. A headless run stops
    // at the end of the frame, a window after kFailureShownSeconds of real time so that what
    // the game shows about it can be read.
    static void Fail(const std::string& reason);
    static bool Failed();
    static const std::string& FailureReason();
    // Forgets a failure (a new run does this itself).
    static void ClearFailure();

    static constexpr float kFailureShownSeconds = 3.f;

    // Headless runs this long (in frames) print a progress line every this many frames.
    static constexpr long long kProgressEvery = 3600;
};

}  // namespace engine
