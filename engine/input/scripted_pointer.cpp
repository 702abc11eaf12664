/*
 * Turns finger gestures into mouse events queued on the script backend, while remembering the last
 * position and whether the button is down. Steer works an on-screen stick through Press and
 * MoveTo, and StickTowards computes a deflection to feed it from two world points. A held stick
 * stays down until Release or another Press.
 */
#include "engine/input/scripted_pointer.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/input/script_input_backend.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

InputEvent Event(InputEventKind kind, Vector2 at) {
    InputEvent event;
    event.kind = kind;
    event.x = at.x;
    event.y = at.y;
    return event;
}

}  // namespace

void ScriptedPointer::Press(Vector2 at) {
    // Ends the earlier hold at its old position, so two MouseDown events never follow each other
    // without a MouseUp.
    if (m_Held) Release();
    m_Backend->Push(Event(InputEventKind::MouseMove, at));
    m_Backend->Push(Event(InputEventKind::MouseDown, at));
    m_Position = at;
    m_Held = true;
}

void ScriptedPointer::MoveTo(Vector2 at) {
    m_Backend->Push(Event(InputEventKind::MouseMove, at));
    m_Position = at;
}

void ScriptedPointer::Release() {
    if (!m_Held) return;
    m_Backend->Push(Event(InputEventKind::MouseUp, m_Position));
    m_Held = false;
}

void ScriptedPointer::Steer(Vector2 stick) {
    const Vector2 clamped{std::clamp(stick.x, -1.f, 1.f), std::clamp(stick.y, -1.f, 1.f)};
    // A finger lands before it moves: pressed and moved in one frame, the press would read the
    // moved position and the stick would centre there.
    if (!m_Held) {
        Press(m_Anchor);
        return;
    }
    // With the default anchor (270, 200) and radius 80, a stick of (1, -0.5) puts the finger at
    // (350, 160).
    MoveTo({m_Anchor.x + clamped.x * m_Radius, m_Anchor.y + clamped.y * m_Radius});
}

Vector2 ScriptedPointer::StickTowards(Vector3 from, Vector3 to) {
    const Vector3 ground{to.x - from.x, 0.f, to.z - from.z};
    const float distance = ground.Magnitude();
    if (distance < 1e-4f) return Vector2::zero();
    const Vector3 direction = ground * (1.f / distance);
    Vector2 screen{direction.x, direction.z};
    // Projects a one-unit step to find its direction on screen. Without a main camera, or when the
    // step hardly moves on screen, world x and z stand in for screen x and y.
    if (const Camera* camera = Camera::Main()) {
        const Vector3 a = camera->WorldToScreenPoint(from);
        const Vector3 b = camera->WorldToScreenPoint(from + direction);
        const Vector2 seen{b.x - a.x, b.y - a.y};
        if (seen.Magnitude() > 1e-4f) screen = seen * (1.f / seen.Magnitude());
    }
    // A distance of 0.2 gives 0.35, 0.6 gives 0.6, and 1 or more gives full deflection.
    const float strength = std::clamp(distance, 0.35f, 1.f);
    return screen * strength;
}

}  // namespace engine
