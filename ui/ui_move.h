#pragma once

#include <any>

#include "engine/math/vector2.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"
#include "ui/ui_move_bind.h"

class ShowTouchEventArg;

// The floating joystick: the ring appears where a touch starts outside the UI, the knob
// follows the finger within it, and the direction (turned by the camera's yaw) is the
// player's input. WASD and the arrow keys push the same knob from the ring's rest place.
class UIMove final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIMoveBind> {
public:
    static constexpr float kTinyLength = 0.00001f;
    // Where the ring shows while the keyboard steers, in the form's space.
    static constexpr engine::Vector2 kKeyboardRingPlace{0.f, -420.f};

    bool isTouch = false;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The keyboard's direction in screen axes (x right, y up), unit or zero.
    static engine::Vector2 KeyboardDirection();
    // A knob direction turned into the world x/z input under a camera of the given yaw.
    static engine::Vector2 ToPlayerInput(engine::Vector2 direction, float cameraYaw);

private:
    void OnTouch(void* sender, ShowTouchEventArg& e);
    void TouchStart(engine::Vector3 position);
    void TouchMove(engine::Vector3 position);
    void Release();
    void UpdateKeyboard();
    // Places the knob along direction u at distance d from the ring's centre and sets the input.
    void Push(engine::Vector2 u, float d);
    float RingRadius() const;
    static void SetPlayerInput(engine::Vector2 input);

    bool m_KeyboardSteering = false;
};
