#pragma once

#include <memory>

#include "engine/input/scripted_pointer.h"
#include "engine/math/vector2.h"

namespace engine {
class ScriptInputBackend;
}

// The bot's finger on the screen, through the script input: the stick (a press outside the
// panels, then moves around it) or a tap (down one frame, up the next). One at a time, as one
// finger would.
class BotHands {
public:
    explicit BotHands(engine::ScriptInputBackend& backend);

    // A tap pressed last frame is let go first; true while that happens.
    bool FinishTap();
    void Tap(engine::Vector2 screen);
    void Steer(engine::Vector2 stick);
    void LetGo();
    bool Steering() const { return m_Pointer.Held() && !m_Tapping; }
    // The stick's centre and reach for a screen of that size.
    void PlaceStick(int screenWidth, int screenHeight);

private:
    static bool OverUI(engine::Vector2 screen);

    engine::ScriptedPointer m_Pointer;
    bool m_Tapping = false;
};
