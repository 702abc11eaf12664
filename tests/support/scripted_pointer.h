#pragma once

#include "engine/math/vector2.h"

namespace engine {
class ScriptInputBackend;
}

namespace testsupport {

// The mouse as a finger, driven through the script input backend: every call queues one event
// for the next frame. Positions are screen pixels from the bottom-left corner.
class ScriptedPointer {
public:
    explicit ScriptedPointer(engine::ScriptInputBackend& backend) : m_Backend(&backend) {}

    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void Release();
    bool Held() const { return m_Held; }
    engine::Vector2 Position() const { return m_Position; }

    // Holds the on-screen stick at `stick` (each axis -1..1, x right, y up): the first call
    // only presses at the anchor, later calls move the finger around it.
    void Steer(engine::Vector2 stick);
    // The stick's centre and its full deflection in pixels.
    void StickAnchor(engine::Vector2 anchor, float radius) {
        m_Anchor = anchor;
        m_Radius = radius;
    }
    engine::Vector2 StickAnchor() const { return m_Anchor; }
    float StickRadius() const { return m_Radius; }

private:
    engine::ScriptInputBackend* m_Backend;
    engine::Vector2 m_Position{0.f, 0.f};
    engine::Vector2 m_Anchor{270.f, 200.f};
    float m_Radius = 80.f;
    bool m_Held = false;
};

}  // namespace testsupport
