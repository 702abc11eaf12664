#include "engine/app/presentation_systems.h"

#include "engine/app/frame_loop.h"
#include "engine/app/platform.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
constexpr const char* kInputHook = "presentation.input";
}

void PresentationSystems::Install(Platform& platform) {
    Uninstall();
    Platform* target = &platform;
    const WindowSize size = platform.GetWindowSize();
    Screen::SetSize(size.width, size.height);
    FrameLoop::Register(FramePhase::Input, kInputHook, [target] {
        const WindowSize now = target->GetWindowSize();
        Screen::SetSize(now.width, now.height);
        Input::Update(Time::FrameCount());
        EventSystem::ProcessCurrent();
    }, -100);
}

void PresentationSystems::Uninstall() { FrameLoop::Unregister(FramePhase::Input, kInputHook); }

}  // namespace engine
