/*
 * Measures the frame rate over short windows and, once checking is enabled and has run long
 * enough, makes one reduction if the mean is too low. Update samples on each frame, then either
 * adds to the waiting time or compares the mean. The size source and the switcher are shared by
 * all instances, while samples and timers belong to each component.
 */
#include "framework/runtime/components/resolution_component.h"

#include <utility>

#include "engine/app/screen.h"
#include "engine/time/time.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

namespace {

constexpr int kReducedWidth = 720;
constexpr float kCheckAfterSeconds = 10;
constexpr float kReducedPhysicsStep = 0.04f;

struct Screen {
    ResolutionComponent::SizeSource size;
    ResolutionComponent::Switcher switcher;
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

ResolutionComponent::ScreenSize CurrentSize() {
    const auto& size = TheScreen().size;
    return size
               ? size()
               : ResolutionComponent::ScreenSize{engine::Screen::Width(), engine::Screen::Height()};
}

}  // namespace

// Replaces both functions together; an empty size source goes back to the engine's screen size.
void ResolutionComponent::SetScreen(SizeSource size, Switcher switcher) {
    TheScreen() = Screen{std::move(size), std::move(switcher)};
}

void ResolutionComponent::Awake() {
    const ScreenSize size = CurrentSize();
    Log::Info("now ResolutionRatio width:{0} height:{1}", size.width, size.height);
    f_LastInterval = engine::Time::UnscaledTime();
}

void ResolutionComponent::Update() {
    SampleFrameRate();
    // Time also accumulates while checking is off, so enabling it after 10 s compares on the next
    // update without a further wait.
    if (!isStartCheck || currentTime <= kCheckAfterSeconds)
        currentTime += engine::Time::DeltaTime();
    else
        CheckFrameRate();
}

void ResolutionComponent::SampleFrameRate() {
    ++i_Frames;
    const double now = engine::Time::UnscaledTime();
    // The window closes on the first frame past the interval, and the real elapsed time is the
    // divisor: 11 frames in 0.55 s give 20 fps.
    if (now <= f_LastInterval + f_UpdateInterval) return;
    f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
    i_Frames = 0;
    f_LastInterval = now;
    fpsArray[static_cast<std::size_t>(fpsIndex)] = f_Fps;
    fpsIndex = (fpsIndex + 1) % fpsArrayLen;
}

// Unfilled slots count as zero, so four samples of 60 give 30. With the default interval the 10 s
// wait normally outlasts the filling of eight slots.
float ResolutionComponent::MeanFps() const {
    float sum = 0;
    for (float fps : fpsArray) sum += fps;
    return sum / fpsArrayLen;
}

void ResolutionComponent::CheckFrameRate() {
    if (MeanFps() >= standardFPS) return;
    // Switches checking off before the early returns below, so the reduction is not attempted
    // again unless something re-enables it.
    isStartCheck = false;
    // Set before the width test, so screens already 720 wide or less get the longer physics step
    // too.
    engine::Time::FixedDeltaTime(kReducedPhysicsStep);
    const ScreenSize size = CurrentSize();
    if (size.width <= kReducedWidth) return;
    // Keeps the aspect: 1920 by 1080 gives 1080 * 720 / 1920 = 405. Fractions are cut off later,
    // so 1366 by 768 becomes 720 by 404.
    const float height =
        static_cast<float>(size.height) * kReducedWidth / static_cast<float>(size.width);
    if (height >= static_cast<float>(size.height)) return;
    const int newHeight = static_cast<int>(height);
    Log::Info("reduce ResolutionRatio width:{0} height:{1}", kReducedWidth, newHeight);
    if (const auto& switcher = TheScreen().switcher) switcher(kReducedWidth, newHeight, true);
}

}  // namespace LoomkitRuntime
