/*
 * Turns raw input events into the state the game polls. Everything lives in one State object
 * behind S(), and Update is the step that advances it: it clears what lasted one frame, collects
 * the backend's events, records them and applies them in order. The query methods only read the
 * result, so their answers hold still between two updates. Held buttons, held keys and live
 * touches carry over from frame to frame, while presses, releases and scroll do not.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>

#include "engine/input/input_recorder.h"
#include "engine/input/null_input_backend.h"

namespace engine {

namespace {

// Key codes index the bitsets directly, so each must stay below this; the highest in KeyCode is
// F12 at 293.
constexpr std::size_t kKeyCount = 512;

struct State {
    std::unique_ptr<InputBackend> backend = std::make_unique<NullInputBackend>();
    InputRecorder recorder;
    std::vector<InputEvent> events;
    Vector2 mouse;
    bool held[3] = {};
    bool down[3] = {};
    bool up[3] = {};
    float scroll = 0;
    std::bitset<kKeyCount> keyHeld;
    std::bitset<kKeyCount> keyDown;
    std::bitset<kKeyCount> keyUp;
    std::vector<Touch> touches;
    bool handheld = false;
    bool touchSeen = false;
    bool mouseSeen = false;
};

State& S() {
    static State state;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < 3; }
// Zero is KeyCode::None and never counts as a key.
bool ValidKey(int key) { return key > 0 && static_cast<std::size_t>(key) < kKeyCount; }

// The pointer leads into the vector, so it holds only until touches are added or removed.
Touch* FindTouch(int id) {
    for (Touch& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Has to run before the new events are applied. Ended and cancelled touches are dropped here
// rather than on release, which leaves them readable for the whole frame in which they ended.
void BeginFrame() {
    State& s = S();
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.scroll = 0;
    s.keyDown.reset();
    s.keyUp.reset();
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // A surviving touch counts as still unless a move arrives this frame.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
}

void Apply(const InputEvent& e) {
    State& s = S();
    const Vector2 at(e.x, e.y);
    switch (e.kind) {
        case InputEventKind::MouseMove:
            s.mouse = at;
            s.mouseSeen = true;
            break;
        case InputEventKind::MouseDown:
            s.mouse = at;
            s.mouseSeen = true;
            if (ValidButton(e.id)) {
                // Only a change from released to held is a press, and a press already noted this
                // frame is kept. Down and up within one frame leave both flags set and held false,
                // so a quick click is not lost.
                s.down[e.id] = !s.held[e.id] || s.down[e.id];
                s.held[e.id] = true;
            }
            break;
        case InputEventKind::MouseUp:
            s.mouse = at;
            s.mouseSeen = true;
            if (ValidButton(e.id)) {
                s.up[e.id] = s.held[e.id] || s.up[e.id];
                s.held[e.id] = false;
            }
            break;
        case InputEventKind::Scroll:
            s.scroll += e.value;
            break;
        case InputEventKind::KeyDown:
            if (ValidKey(e.id)) {
                // Repeated KeyDown events for a key still held do not count as new presses.
                if (!s.keyHeld[e.id]) s.keyDown[e.id] = true;
                s.keyHeld[e.id] = true;
            }
            break;
        case InputEventKind::KeyUp:
            if (ValidKey(e.id)) {
                if (s.keyHeld[e.id]) s.keyUp[e.id] = true;
                s.keyHeld[e.id] = false;
            }
            break;
        case InputEventKind::TouchDown:
            s.touchSeen = true;
            // A finger already tracked is updated in place, so an id has one entry at most.
            if (Touch* t = FindTouch(e.id)) {
                t->deltaPosition = at - t->position;
                t->position = at;
            } else {
                s.touches.push_back({e.id, at, Vector2::zero(), TouchPhase::Began});
            }
            break;
        case InputEventKind::TouchMove:
            if (Touch* t = FindTouch(e.id)) {
                // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 4 + 6
                // = 10.
                t->deltaPosition += at - t->position;
                t->position = at;
                // Began outlasts moves in the same frame, so the start of a touch stays visible.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            }
            break;
        case InputEventKind::TouchUp:
        case InputEventKind::TouchCancel:
            if (Touch* t = FindTouch(e.id)) {
                t->deltaPosition += at - t->position;
                t->position = at;
                t->phase =
                    e.kind == InputEventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
    }
}

}  // namespace

void Input::SetBackend(std::unique_ptr<InputBackend> backend) {
    // The backend is never null, which lets Update call it unchecked.
    S().backend = backend != nullptr ? std::move(backend) : std::make_unique<NullInputBackend>();
}

InputBackend* Input::Backend() { return S().backend.get(); }

void Input::StartRecording(const std::string& path) { S().recorder.Open(path); }
void Input::StopRecording() { S().recorder.Close(); }

void Input::Update(int frame) {
    State& s = S();
    BeginFrame();
    // Cleared first because Collect appends. The events then stay until the next update for
    // FrameEvents.
    s.events.clear();
    s.backend->Collect(frame, s.events);
    s.recorder.Write(frame, s.events);
    for (const InputEvent& e : s.events) Apply(e);
}

void Input::Reset() {
    S().recorder.Close();
    // The handheld flag and the seen flags return to false as well, and the null backend is back
    // in place.
    S() = State{};
}

bool Input::MousePresent() { return S().mouseSeen; }

Vector3 Input::MousePosition() { return {S().mouse.x, S().mouse.y, 0.0f}; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().down[button]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().held[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().up[button]; }
Vector2 Input::MouseScrollDelta() { return {0.0f, S().scroll}; }

float Input::GetAxis(std::string_view name) {
    // Three steps in one frame read as 0.3.
    return name == "Mouse ScrollWheel" ? S().scroll * 0.1f : 0.0f;
}

bool Input::GetKey(KeyCode key) {
    const int id = static_cast<int>(key);
    return ValidKey(id) && S().keyHeld[id];
}
bool Input::GetKeyDown(KeyCode key) {
    const int id = static_cast<int>(key);
    return ValidKey(id) && S().keyDown[id];
}
bool Input::GetKeyUp(KeyCode key) {
    const int id = static_cast<int>(key);
    return ValidKey(id) && S().keyUp[id];
}

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) return {};
    return S().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return S().touches; }
// Turns true at the first TouchDown even when the device is not marked handheld.
bool Input::TouchSupported() { return S().handheld || S().touchSeen; }
bool Input::Handheld() { return S().handheld; }
void Input::Handheld(bool handheld) { S().handheld = handheld; }
const std::vector<InputEvent>& Input::FrameEvents() { return S().events; }

}  // namespace engine
