#pragma once

#include <memory>
#include <string>

#include "engine/app/platform.h"

namespace engine {

class Renderer;
class SdlWindow;

// The desktop platform: an SDL2 window with OpenGL, the scene renderer, SDL input.
class SdlPlatform final : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    // False (logged) when no window or GL 3.3 context can be made.
    bool Open(const std::string& title, WindowSize size, bool vsync);

    bool PollEvents() override;
    void Render() override;
    void EndFrame() override;
    WindowSize GetWindowSize() const override;
    bool Screenshot(const std::string& path) override;
    bool Headless() const override { return false; }
    void WaitWhilePaused() override;
    void ReportDrawing() const override;

    // Frames per second windowed frames are held to when the target rate is left to the
    // platform; the display may pace them further (vsync).
    static constexpr int kDefaultFrameRate = 60;

private:
    std::unique_ptr<SdlWindow> m_Window;
    std::unique_ptr<Renderer> m_Renderer;
    double m_NextFrame = 0;
    // The frames drawn so far, and the wall time spent building them and presenting them.
    long long m_DrawnFrames = 0;
    double m_DrawSeconds = 0;
    double m_PresentSeconds = 0;
    int m_AppliedSleepTimeout = 0;

    void ApplySleepTimeout();
};

}  // namespace engine
