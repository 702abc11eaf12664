/*
 * Turns a touch or held keys into one direction for the player. Touches arrive as events in
 * OnTouch, keys are polled in OnUpdate while no touch is held, and both end in Push, which places
 * the knob and passes the direction on to ClientControlData. Release is the shared way out: it
 * hides the ring, zeroes the input and clears both steering flags. A touch takes over from the
 * keyboard.
 */
#include "ui/ui_move.h"

#include <algorithm>
#include <cmath>

#include "characters/touch/client_control_data.h"
#include "characters/touch/show_touch_event_arg.h"
#include "characters/touch/touch_screen_component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/runtime/ui/ui_component.h"

namespace {

// The result is in the given rect's own space, so one touch gives different points for the form
// and for the ring. When this returns false, callers leave the rect where it is.
bool LocalPoint(const engine::RectTransform& rect, engine::Vector3 screen, engine::Vector2& out) {
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, {screen.x, screen.y}, LoomkitRuntime::UIComponent::UICamera(), out);
}

void Place(engine::RectTransform& rect, engine::Vector2 local) {
    rect.GetTransform()->LocalPosition({local.x, local.y, 0.f});
}

float CameraYaw() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->GetTransform()->EulerAngles().y : 0.f;
}

// Two keys for the same side count once, and opposite sides held together cancel to 0.
float Axis(engine::KeyCode positive, engine::KeyCode positiveAlt, engine::KeyCode negative,
           engine::KeyCode negativeAlt) {
    float value = 0.f;
    if (engine::Input::GetKey(positive) || engine::Input::GetKey(positiveAlt)) value += 1.f;
    if (engine::Input::GetKey(negative) || engine::Input::GetKey(negativeAlt)) value -= 1.f;
    return value;
}

}  // namespace

void UIMove::OnInit(const std::any& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    if (Bind()->Control != nullptr) Bind()->Control->GetGameObject()->SetActive(false);
}

void UIMove::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe(ShowTouchEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&UIMove::OnTouch>(this));
}

void UIMove::OnClose() {
    UIFormLogicBindBehaviour::OnClose();
    // Without this the last direction would stay set as the player's input after the form has
    // closed.
    Release();
}

void UIMove::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!isTouch) UpdateKeyboard();
}

void UIMove::OnTouch(void*, ShowTouchEventArg& e) {
    switch (e.Type) {
        case ScreenTouchType::TouchStartWithOutUI:
            TouchStart(e.TouchPos);
            break;
        case ScreenTouchType::TouchMoving:
            // A move or an end counts only after TouchStart has accepted the touch. A finger that
            // went down on the UI leaves isTouch false, so it cannot disturb keyboard steering.
            if (isTouch) TouchMove(e.TouchPos);
            break;
        case ScreenTouchType::TouchEnd:
            if (isTouch) Release();
            break;
        default:
            break;
    }
}

void UIMove::TouchStart(engine::Vector3 position) {
    engine::RectTransform* control = Bind()->Control;
    engine::RectTransform* knob = Bind()->MoveNode;
    auto* form = GetGameObject()->GetComponent<engine::RectTransform>();
    if (control == nullptr || knob == nullptr || form == nullptr) return;
    m_KeyboardSteering = false;
    isTouch = true;
    control->GetGameObject()->SetActive(true);
    engine::Vector2 local;
    // The order matters: the ring goes to the touch first, then the same screen point is measured
    // in the ring's space, which puts the knob under the finger. Measured earlier, it would be off
    // by the ring's move.
    if (LocalPoint(*form, position, local)) Place(*control, local);
    if (LocalPoint(*control, position, local)) Place(*knob, local);
}

void UIMove::TouchMove(engine::Vector3 position) {
    engine::RectTransform* control = Bind()->Control;
    engine::Vector2 v;
    if (control == nullptr || !LocalPoint(*control, position, v)) return;
    const float length = v.Magnitude();
    // Near the centre the direction is zero, which avoids dividing by a vanishing length. A finger
    // at (30, 40) has length 50 and u (0.6, 0.8); with a ring radius of 40 the knob stops at (24,
    // 32).
    const engine::Vector2 u = length > kTinyLength ? v / length : engine::Vector2::zero();
    Push(u, std::min(length, RingRadius()));
}

void UIMove::Push(engine::Vector2 u, float d) {
    if (Bind()->MoveNode != nullptr) Place(*Bind()->MoveNode, u * d);
    // The input depends on u alone; d only moves the picture, so a knob halfway out steers as hard
    // as one at the rim.
    SetPlayerInput(ToPlayerInput(u, CameraYaw()));
}

float UIMove::RingRadius() const {
    const engine::RectTransform* control = Bind()->Control;
    const engine::RectTransform* knob = Bind()->MoveNode;
    if (control == nullptr || knob == nullptr) return 0.f;
    // This is the distance at which the knob's edge meets the ring's edge: a ring 200 wide with a
    // knob 80 wide gives 60.
    return (control->GetRect().width - knob->GetRect().width) * 0.5f;
}

void UIMove::Release() {
    if (Bind() != nullptr && Bind()->Control != nullptr)
        Bind()->Control->GetGameObject()->SetActive(false);
    SetPlayerInput(engine::Vector2::zero());
    isTouch = false;
    m_KeyboardSteering = false;
}

void UIMove::UpdateKeyboard() {
    const engine::Vector2 direction = KeyboardDirection();
    if (direction.SqrMagnitude() <= 0.f) {
        // Released only if the keys were steering, so idle frames do not keep writing a zero
        // input.
        if (m_KeyboardSteering) Release();
        return;
    }
    engine::RectTransform* control = Bind()->Control;
    // Only the first frame of steering shows and places the ring; later frames just move the knob.
    if (!m_KeyboardSteering && control != nullptr) {
        control->GetGameObject()->SetActive(true);
        Place(*control, kKeyboardRingPlace);
    }
    m_KeyboardSteering = true;
    Push(direction, RingRadius());
}

engine::Vector2 UIMove::KeyboardDirection() {
    using engine::KeyCode;
    const engine::Vector2 raw(Axis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow),
                              Axis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow));
    // Dividing by the length keeps diagonals as long as straight directions: D with W is (1, 1)
    // and becomes about (0.707, 0.707).
    const float length = raw.Magnitude();
    return length > 0.f ? raw / length : engine::Vector2::zero();
}

engine::Vector2 UIMove::ToPlayerInput(engine::Vector2 u, float cameraYaw) {
    // The yaw is negated because this formula turns anticlockwise while a positive yaw turns
    // clockwise seen from above. At yaw 90, up (0, 1) becomes (1, 0), the world's +x, which is
    // where the camera then looks.
    const float a = -cameraYaw * engine::Mathf::Deg2Rad;
    return {std::cos(a) * u.x - std::sin(a) * u.y, std::sin(a) * u.x + std::cos(a) * u.y};
}

void UIMove::SetPlayerInput(engine::Vector2 input) {
    const TouchScreenComponent* touch = TouchScreenComponent::Current();
    if (ClientControlData* control = touch != nullptr ? touch->GetClientControlData() : nullptr)
        control->SetPlayerInput(input);
}
