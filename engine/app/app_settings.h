#pragma once

#include <functional>
#include <vector>

namespace engine {

// What the game asks of the application it runs in: frame pacing, background running,
// screen sleep, the low-memory notice and the engine's version text. The window platform
// applies these; a headless run stores them and runs as fast as it can.
class AppSettings {
public:
    using LowMemoryListener = std::function<void()>;

    static constexpr const char* kEngineVersion = "Salon engine 1.0";
    static constexpr int kPlatformDefaultFrameRate = -1;
    static constexpr int kDefaultRefreshRate = 60;
    // Sleep timeouts: keep the screen awake, or leave it to the system.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    static const char* EngineVersion() { return kEngineVersion; }

    // Frames per second the window is paced to; -1 leaves it to the platform.
    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void TargetFrameRate(int fps) { s_TargetFrameRate = fps; }
    // The display's rate when a window is open, else 60. Set by the window platform.
    static int ScreenRefreshRate() {
        return s_ScreenRefreshRate > 0 ? s_ScreenRefreshRate : kDefaultRefreshRate;
    }
    static void ScreenRefreshRate(int hz) { s_ScreenRefreshRate = hz; }

    // When false the windowed loop stops stepping the game while the window has no focus.
    static bool RunInBackground() { return s_RunInBackground; }
    static void RunInBackground(bool value) { s_RunInBackground = value; }
    // Reported by the window platform; always true headless.
    static bool Focused() { return s_Focused; }
    static void Focused(bool value) { s_Focused = value; }
    static bool ShouldStepFrames() { return s_RunInBackground || s_Focused; }

    static int SleepTimeout() { return s_SleepTimeout; }
    static void SleepTimeout(int value) { s_SleepTimeout = value; }

    // Returns a token for RemoveLowMemoryListener.
    static int AddLowMemoryListener(LowMemoryListener listener);
    static bool RemoveLowMemoryListener(int token);
    static int LowMemoryListenerCount() { return static_cast<int>(Listeners().size()); }
    // Safe from a signal handler: only marks the notice; the loop delivers it.
    static void RequestLowMemory();
    // Calls every listener once if a notice is pending (once per frame, from the loop).
    static void DeliverPendingLowMemory();
    // Calls every listener now. A listener removed during the call is not called afterwards.
    static void NotifyLowMemory();

    // Back to the defaults, listeners dropped (start of a run, tests).
    static void Reset();

private:
    struct Entry {
        int token;
        LowMemoryListener listener;
    };
    static std::vector<Entry>& Listeners();

    static inline int s_TargetFrameRate = kPlatformDefaultFrameRate;
    static inline int s_ScreenRefreshRate = 0;
    static inline bool s_RunInBackground = true;
    static inline bool s_Focused = true;
    static inline int s_SleepTimeout = kSystemSleep;
    static inline int s_NextToken = 1;
};

}  // namespace engine
