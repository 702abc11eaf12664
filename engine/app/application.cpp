/*
 * Carries one run of the game from its options to an exit status. Run prepares the log, seed,
 * assets, save, platform and clock, hooks a prefs commit and an end-of-frame check into FrameLoop,
 * lets the loop run and then tears everything down. Signal handlers only set flags, which the
 * frame callbacks turn into a quit, so the loop ends in the normal way and shutdown still happens.
 * The platform factory, startup function and failure state sit in one static AppState that these
 * steps share.
 */
#include "engine/app/application.h"

#include "engine/app/app_settings.h"
#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/app/presentation_template_types.h"
#include "engine/assets/resources.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/logger.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/sim/sim_template_types.h"
#include "engine/time/time.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

namespace engine {
namespace {

// Number of the last stopping signal, or 0 for none. A volatile sig_atomic_t is a type a handler
// may write while the loop reads it.
volatile std::sig_atomic_t g_Signal = 0;

void OnSignal(int signal) { g_Signal = signal; }

void OnLowMemorySignal(int) { AppSettings::RequestLowMemory(); }

// The factory and startup function carry over from one run to the next, while Run sets the other
// fields afresh or clears the failure.
struct AppState {
    Application::PlatformFactory windowPlatform;
    Application::Startup startup;
    bool headless = true;
    bool focused = true;
    bool failed = false;
    std::string failureReason;
    float failedAt = 0.f;  // real time
};

AppState& TheApp() {
    static AppState state;
    return state;
}

// Uses NullPlatform both when no factory is set and when the factory returns null. The outcome
// goes into headless, which the clock and the frame callbacks follow instead of the option, so a
// failed window also gets the fixed frame time.
std::unique_ptr<Platform> MakePlatform(const CommandLine& options) {
    AppState& s = TheApp();
    if (!options.headless && s.windowPlatform) {
        if (auto platform = s.windowPlatform(options)) {
            s.headless = false;
            return platform;
        }
        Logger::Warning("The window could not be opened; running headless");
    } else if (!options.headless) {
        Logger::Warning("This build has no window; running headless");
    }
    s.headless = true;
    return std::make_unique<NullPlatform>();
}

void ConfigureClock(const CommandLine& options, bool headless) {
    Time::Reset();
    // options.dt holds 1/60 even when --dt is absent, so a window needs dtGiven to know whether to
    // use it.
    if (headless || options.dtGiven) Time::FixedFrameDelta(static_cast<float>(options.dt));
}

// The save file gets the frame's changes at most once a second, and at once when the game
// loses the focus: a phone may end a program in the background without notice.
void CommitPrefs() {
    const bool focused = AppSettings::Focused();
    // Only the step from focused to unfocused counts, so staying in the background doesn't force a
    // commit on every frame.
    const bool lost = TheApp().focused && !focused;
    TheApp().focused = focused;
    if (lost)
        PlayerPrefs::CommitNow();
    else
        PlayerPrefs::CommitFrame();
}

// The callbacks hold references to Run's local options, platform and screenshotFailed, so they
// must be cleared before Run returns; ShutDown does that.
void WatchFrames(const CommandLine& options, Platform& platform, bool& screenshotFailed) {
    const long long total = options.frames;
    FrameLoop::OnPaused([] {
        PlayerPrefs::CommitNow();
        if (g_Signal != 0) FrameLoop::Quit();
    });
    // A headless run limited by --seconds has a total of 0 and so reports progress; one of exactly
    // 3600 frames doesn't.
    const bool progress = TheApp().headless && (total == 0 || total > Application::kProgressEvery);
    const double startTime = Time::UnscaledTime();
    // Without a frame number the shot is taken of the run's last frame: the frame count's, or the
    // one after which the time limit ends the loop.
    auto isShotFrame = [&options, startTime](long long frame) {
        if (options.atFrame > 0) return frame == options.atFrame;
        // The 1e-9 absorbs rounding in the elapsed time: with a limit of 2 seconds, 1.9999999999
        // already counts as reached.
        return options.seconds > 0.0 && Time::UnscaledTime() - startTime >= options.seconds - 1e-9;
    };
    FrameLoop::OnFrameEnd(
        [&options, &platform, &screenshotFailed, total, progress, isShotFrame](long long frame) {
            if (g_Signal != 0) FrameLoop::Quit();
            if (TheApp().failed && (TheApp().headless || Time::UnscaledTime() - TheApp().failedAt >=
                                                             Application::kFailureShownSeconds))
                FrameLoop::Quit();
            if (!options.screenshot.empty() && isShotFrame(frame) &&
                !platform.Screenshot(options.screenshot))
                screenshotFailed = true;
            if (progress && frame % Application::kProgressEvery == 0) {
                Logger::Info("Progress: frame " + std::to_string(frame) +
                             (total > 0 ? " of " + std::to_string(total) : "") + ", " +
                             std::to_string(static_cast<long long>(Time::UnscaledTime())) +
                             " s of game time");
            }
        });
}

// The scene goes before routines, assets and prefs are released, so code run by its destruction
// can still use them. The queue is flushed while the scene exists and cleared again afterwards for
// whatever that destruction queued.
void ShutDown(std::unique_ptr<Scene>& scene) {
    DestroyQueue::Flush();
    scene.reset();
    RoutineScheduler::Clear();
    DestroyQueue::Clear();
    Resources::UnloadAll();
    FrameLoop::OnFrameEnd(nullptr);
    FrameLoop::OnPaused(nullptr);
    PlayerPrefs::Close();
}

}  // namespace

void Application::SetWindowPlatform(PlatformFactory factory) {
    TheApp().windowPlatform = std::move(factory);
}

void Application::SetStartup(Startup startup) { TheApp().startup = std::move(startup); }

void Application::Quit() { FrameLoop::Quit(); }

bool Application::Headless() { return TheApp().headless; }

// Later calls return early, which keeps both the first reason and the moment from which a window
// counts its delay.
void Application::Fail(const std::string& reason) {
    AppState& s = TheApp();
    if (s.failed) return;
    s.failed = true;
    s.failureReason = reason;
    s.failedAt = Time::UnscaledTime();
}

bool Application::Failed() { return TheApp().failed; }

const std::string& Application::FailureReason() { return TheApp().failureReason; }

// failedAt may keep its old value because it is read only while failed is set.
void Application::ClearFailure() {
    TheApp().failed = false;
    TheApp().failureReason.clear();
}

// Returns 2 when the log file can't be opened, and 1 when the save can't be opened, the game fails
// or throws, or a screenshot is recorded as failed; otherwise 0.
int Application::Run(const CommandLine& options) {
    Logger::SetVerbose(options.verbose);
    if (!options.log.empty()) {
        try {
            Logger::OpenFile(options.log);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "salon: %s\n", error.what());
            return 2;
        }
    }
    ClearFailure();
    Random::InitState(options.seed);
    Resources::SetRoot(options.assets.empty() ? Resources::DefaultRoot() : options.assets);
    SimTemplateTypes::Register();
    PresentationTemplateTypes::Register();
    try {
        PlayerPrefs::Open(options.save);
    } catch (const std::exception& error) {
        Logger::Error(std::string("Cannot open the save: ") + error.what());
        return 1;
    }
    // Comes before the listener is added, since it empties the list, and before the platform is
    // made, since it would overwrite any focus or refresh rate the platform reports.
    AppSettings::Reset();
    AppSettings::AddLowMemoryListener([] { PlayerPrefs::CommitNow(); });
    std::unique_ptr<Platform> platform = MakePlatform(options);
    ConfigureClock(options, TheApp().headless);
    TheApp().focused = AppSettings::Focused();
    FrameLoop::Register(FramePhase::Commit, "prefs", CommitPrefs);

    // Cleared before the handlers go in, so a signal that stopped an earlier run can't stop this
    // one.
    g_Signal = 0;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGUSR1, OnLowMemorySignal);
    CommandLine run = options;
    // With --frames 600 alone the shot is due at frame 600; with only --seconds atFrame stays 0
    // and elapsed time picks the frame.
    if (!run.screenshot.empty() && run.atFrame == 0) run.atFrame = run.frames;
    bool screenshotFailed = false;
    WatchFrames(run, *platform, screenshotFailed);

    auto scene = std::make_unique<Scene>("Main");
    Scene::SetActive(scene.get());
    int status = 0;
    try {
        if (TheApp().startup) TheApp().startup(*scene);
        const long long frames = FrameLoop::Run(*platform, {run.frames, run.seconds});
        // If the shot is due at frame 500 but the run quits after 200, the frame callback never
        // matched, so the missing shot is recorded here.
        if (!run.screenshot.empty() && run.atFrame > frames) {
            Logger::Error("No screenshot: the run ended at frame " + std::to_string(frames) +
                          ", before frame " + std::to_string(run.atFrame));
            screenshotFailed = true;
        }
        Logger::Info("Ran " + std::to_string(frames) + " frames" +
                     (g_Signal != 0 ? " (stopped by a signal)" : ""));
        platform->ReportDrawing();
        if (Failed()) {
            Logger::Error("The run failed: " + FailureReason());
            status = 1;
        }
    } catch (const std::exception& error) {
        Logger::Error(std::string("The game stopped on an error: ") + error.what());
        status = 1;
    }
    FrameLoop::Unregister(FramePhase::Commit, "prefs");
    ShutDown(scene);
    // Restored only after ShutDown, so a SIGINT during the final save commit just sets a flag
    // instead of ending the process.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGUSR1, SIG_DFL);
    Logger::Flush();
    if (screenshotFailed && status == 0) status = 1;
    return status;
}

}  // namespace engine
