#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_backend.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class InputRecorder;

// The frame's touches and mouse, read once per frame (the loop's input phase) from the
// chosen backend. Positions are screen pixels from the bottom-left corner.
class Input {
public:
    static void SetBackend(std::unique_ptr<InputBackend> backend);
    static InputBackend* Backend();
    // Writes every frame's raw events to `path` (throws naming the file when it cannot).
    static void StartRecording(const std::string& path);
    static void StopRecording();
    // Reads the events of `frame` and updates the state below.
    static void Update(int frame);
    // Forgets all state and the backend (between tests).
    static void Reset();

    // Whether a mouse has ever been seen (moved, pressed or released) since the start; until
    // then its position means nothing and nothing is under it.
    static bool MousePresent();
    static Vector3 MousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MouseScrollDelta();
    // "Mouse ScrollWheel" (the wheel's steps this frame, 0.1 a step as the phone engine
    // reports it); other axes read 0.
    static float GetAxis(std::string_view name);

    // Keyboard: held now, pressed or released this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static int TouchCount();
    // The touch at `index` (0 .. TouchCount()-1); a default touch outside that range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchSupported();

    // A phone or tablet: the game reads touches instead of the mouse.
    static bool Handheld();
    static void Handheld(bool handheld);

    // The raw events of the last frame, as recorded.
    static const std::vector<InputEvent>& FrameEvents();
};

}  // namespace engine
