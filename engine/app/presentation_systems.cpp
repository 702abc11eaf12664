/*
 * Turns a parsed command line into a screen size, one input backend, a factory for the window
 * platform and a hook in the frame loop's input phase. Configure settles the options before
 * anything reads them, and stops short of the factory and the hook when the input cannot be set
 * up. From then on the hook takes in each frame's input and passes control to the UI event system.
 */
#include "engine/app/presentation_systems.h"

#include <memory>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/app/frame_loop.h"
#include "engine/app/presentation_template_types.h"
#include "engine/app/screen.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/logger.h"
#include "engine/input/input.h"
#include "engine/input/null_input_backend.h"
#include "engine/input/script_input_backend.h"
#include "engine/input/sdl_input_backend.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {

constexpr const char* kInputHook = "presentation.input";
constexpr WindowSize kDefaultWindow{540, 960};

// Both sides must be positive or the default is used whole: 800 by 0 gives 540 by 960, not 800 by
// 960.
WindowSize ChosenSize(const CommandLine& options) {
    if (options.windowWidth > 0 && options.windowHeight > 0)
        return {options.windowWidth, options.windowHeight};
    return kDefaultWindow;
}

// The first match wins: replay, then autoplay, then headless, so a headless run can still be
// driven by a script. Recording goes with any of them.
bool ChooseInput(const CommandLine& options) {
    try {
        if (!options.replay.empty()) {
            auto script = std::make_unique<ScriptInputBackend>();
            script->Load(options.replay);
            Input::SetBackend(std::move(script));
        } else if (options.autoplay) {
            // The bot's hands: it pushes what a finger would do.
            Input::SetBackend(std::make_unique<ScriptInputBackend>());
        } else if (!options.headless) {
            Input::SetBackend(std::make_unique<SdlInputBackend>());
        } else {
            Input::SetBackend(std::make_unique<NullInputBackend>());
        }
        if (!options.record.empty()) Input::StartRecording(options.record);
    } catch (const std::runtime_error& error) {
        Logger::Error(error.what());
        return false;
    }
    return true;
}

}  // namespace

bool PresentationSystems::Configure(CommandLine& options) {
    if (!options.replay.empty() || !options.record.empty()) options.dtGiven = true;
    // A screenshot run without a length ends at the shot; with --seconds the shot is the last
    // frame.
    if (!options.screenshot.empty() && options.frames == 0 && options.seconds <= 0.0) {
        // With no frame given, both values become 1; with frame 30, the run is 30 frames long.
        if (options.atFrame <= 0) options.atFrame = 1;
        options.frames = options.atFrame;
    }
    PresentationTemplateTypes::Register();
    const WindowSize size = ChosenSize(options);
    Screen::SetSize(size.width, size.height);
    if (!ChooseInput(options)) return false;
    // The size is copied into the factory because it outlives this call. A fixed frame time also
    // turns vsync off.
    Application::SetWindowPlatform([size](const CommandLine& run) -> std::unique_ptr<Platform> {
        auto platform = std::make_unique<SdlPlatform>();
        if (!platform->Open("Salon", size, !run.dtGiven)) return nullptr;
        return platform;
    });
    InstallInputHook();
    return true;
}

void PresentationSystems::InstallInputHook() {
    // Removes the hook of the same name first, so a repeated call starts from none.
    Uninstall();
    FrameLoop::Register(
        FramePhase::Input, kInputHook,
        [] {
            Input::Update(Time::FrameCount());
            EventSystem::ProcessCurrent();
        },
        -100);
}

void PresentationSystems::Uninstall() { FrameLoop::Unregister(FramePhase::Input, kInputHook); }

}  // namespace engine
