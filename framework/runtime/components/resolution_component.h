#pragma once

#include <array>
#include <functional>

#include "engine/core/behaviour.h"

namespace LoomkitRuntime {

// Lowers the render resolution once when the frame rate stays low: after 10 s of checking,
// a mean of the last 8 half-second samples below 22 fps switches to 720 pixels wide (keeping
// the aspect) and doubles the physics step. Without a window backend it only logs.
class ResolutionComponent : public engine::Behaviour {
public:
    struct ScreenSize {
        int width = 0;
        int height = 0;
    };
    using SizeSource = std::function<ScreenSize()>;
    using Switcher = std::function<void(int width, int height, bool fullScreen)>;

    // Where the screen size comes from (by default engine::Screen) and what switches the
    // resolution (a window backend may set one; without it the drop is only logged).
    static void SetScreen(SizeSource size, Switcher switcher);

    void Awake() override;
    void Update() override;

    float f_UpdateInterval = 0.5f;
    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    static constexpr int fpsArrayLen = 8;
    std::array<float, fpsArrayLen> fpsArray{};
    int fpsIndex = 0;
    float standardFPS = 22;
    bool isStartCheck = false;  // scene value
    float currentTime = 0;

private:
    void SampleFrameRate();
    void CheckFrameRate();
    float MeanFps() const;
};

}  // namespace LoomkitRuntime
