#include "support/scripted_pointer.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/input/script_input_backend.h"

namespace testsupport {

namespace {

engine::InputEvent Event(engine::InputEventKind kind, engine::Vector2 at) {
    engine::InputEvent event;
    event.kind = kind;
    event.x = at.x;
    event.y = at.y;
    return event;
}

}  // namespace

void ScriptedPointer::Press(engine::Vector2 at) {
    if (m_Held) Release();
    m_Backend->Push(Event(engine::InputEventKind::MouseMove, at));
    m_Backend->Push(Event(engine::InputEventKind::MouseDown, at));
    m_Position = at;
    m_Held = true;
}

void ScriptedPointer::MoveTo(engine::Vector2 at) {
    m_Backend->Push(Event(engine::InputEventKind::MouseMove, at));
    m_Position = at;
}

void ScriptedPointer::Release() {
    if (!m_Held) return;
    m_Backend->Push(Event(engine::InputEventKind::MouseUp, m_Position));
    m_Held = false;
}

void ScriptedPointer::Steer(engine::Vector2 stick) {
    const engine::Vector2 clamped{std::clamp(stick.x, -1.f, 1.f), std::clamp(stick.y, -1.f, 1.f)};
    // A finger lands before it moves: pressed and moved in one frame, the press would read the
    // moved position and the stick would centre there.
    if (!m_Held) {
        Press(m_Anchor);
        return;
    }
    MoveTo({m_Anchor.x + clamped.x * m_Radius, m_Anchor.y + clamped.y * m_Radius});
}

}  // namespace testsupport
