#pragma once

#include "engine/app/frame_phase.h"

#include <functional>
#include <string>

namespace engine {

class Platform;

// The engine frame. Subsystems register named hooks into phases; hooks of a phase run in
// order (lower order first, then registration order). The object model's own hooks
// (behaviour Start/Update, LateUpdate, end-of-frame destroys) are always there.
// Hooks added or removed while a frame runs take effect from the next phase run on.
class FrameLoop {
public:
    using Hook = std::function<void()>;

    struct Limits {
        long long frames = 0;  // 0: no frame limit
        double seconds = 0.0;  // unscaled game seconds; 0: no time limit
    };

    // Throws std::logic_error when the phase already has a hook of that name.
    static void Register(FramePhase phase, const std::string& name, Hook hook, int order = 0);
    static bool Unregister(FramePhase phase, const std::string& name);
    static bool IsRegistered(FramePhase phase, const std::string& name);
    // Removes every hook but the object model's own.
    static void ClearHooks();

    // One frame on platform.
    static void RunFrame(Platform& platform);
    // Frames until the platform or Quit asks to stop, or a limit is reached; returns the
    // number of frames run. While the game may not step (no focus, not run in background)
    // events are still polled but no frame runs.
    static long long Run(Platform& platform, Limits limits);
    static void Quit();
    static bool QuitRequested();
    // Called every frame of Run after the frame (progress lines and the like).
    static void OnFrameEnd(std::function<void(long long frame)> callback);
    // Called by Run for every poll that runs no frame (quit checks while paused).
    static void OnPaused(std::function<void()> callback);
};

}  // namespace engine
