#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class ScriptInputBackend;

// The mouse as a finger (for tests and the bot), driven through the script input backend: every
// call queues one event for the next frame. Positions are screen pixels from the bottom-left
// corner.
class ScriptedPointer {
public:
    explicit ScriptedPointer(ScriptInputBackend& backend) : m_Backend(&backend) {}

    void Press(Vector2 at);
    void MoveTo(Vector2 at);
    void Release();
    bool Held() const { return m_Held; }
    Vector2 Position() const { return m_Position; }

    // Holds the on-screen stick at `stick` (each axis -1..1, x right, y up): the first call
    // only presses at the anchor, later calls move the finger around it.
    void Steer(Vector2 stick);
    // The stick's centre and its full deflection in pixels.
    void StickAnchor(Vector2 anchor, float radius) {
        m_Anchor = anchor;
        m_Radius = radius;
    }
    Vector2 StickAnchor() const { return m_Anchor; }
    // The stick that walks from one ground point towards another as the main camera shows the
    // ground: full deflection far away, gentler close by so that a walker does not overshoot.
    static Vector2 StickTowards(Vector3 from, Vector3 to);
    float StickRadius() const { return m_Radius; }

private:
    ScriptInputBackend* m_Backend;
    Vector2 m_Position{0.f, 0.f};
    Vector2 m_Anchor{270.f, 200.f};
    float m_Radius = 80.f;
    bool m_Held = false;
};

}  // namespace engine
