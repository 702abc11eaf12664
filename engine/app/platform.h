#pragma once

#include <string>

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// What the frame loop needs of the machine it runs on: events, a frame to draw into and a
// clock. The window platform draws; NullPlatform is the headless one.
class Platform {
public:
    virtual ~Platform() = default;

    // Handles pending window/OS events; true once the user asked to quit.
    virtual bool PollEvents() = 0;
    virtual void BeginFrame() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    virtual WindowSize GetWindowSize() const = 0;
    // Writes the last rendered frame as PNG; false (with the reason logged) when it cannot.
    virtual bool Screenshot(const std::string& path) = 0;
    virtual bool Headless() const = 0;
    // Called instead of a frame while the game is paused in the background: wait a little
    // for events rather than spin.
    virtual void WaitWhilePaused() {}
    // Logs what drawing the run's frames cost, where the platform draws.
    virtual void ReportDrawing() const {}
    // Monotonic seconds; the loop measures frame time with it.
    virtual double Now() const;
};

}  // namespace engine
