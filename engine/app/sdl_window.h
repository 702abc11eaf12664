#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// The desktop window: SDL2 with an OpenGL 3.3 core context, resizable, portrait by default.
class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with an error logged when SDL, the window or the context cannot be made.
    bool Open(const std::string& title, int width, int height, bool vsync);
    void Close();
    bool IsOpen() const;

    // Drains SDL's queue into input events (screen pixels, origin bottom-left); true when
    // the user asked to quit.
    bool PollEvents(std::vector<InputEvent>& events);
    void Swap();
    int Width() const;
    int Height() const;
    bool HasTouch() const;
    // The display mode's refresh rate; 0 when unknown.
    int RefreshRate() const;
    // Returns when an event is queued or the time is up; the event stays queued.
    void WaitForEvent(int milliseconds);
    // Stops (true) or allows (false) the screen saver and display sleep.
    void KeepScreenAwake(bool awake);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
