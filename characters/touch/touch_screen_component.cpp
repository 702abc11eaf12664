/*
 * Polls the input on every update and turns it into touch events. Start finds the event component
 * and takes the joystick vector from the pool; until that has worked, Update does nothing. Touches
 * and mouse share TouchStart, TouchMove and TouchEnd, which fire a plain event and then, if the
 * press began off the UI and the pointer is off it now, a WithOutUI one. A press must therefore
 * come before its moves and its end, because it sets the flag they read.
 */
#include "characters/touch/touch_screen_component.h"

#include <exception>

#include "characters/touch/client_control_data.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/base_component.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"

TouchScreenComponent* TouchScreenComponent::s_Current = nullptr;

namespace {

constexpr int kLeftButton = 0;
constexpr const char* kScrollAxis = "Mouse ScrollWheel";

engine::Vector3 At(engine::Vector2 position) { return {position.x, position.y, 0.f}; }

// Fatal messages end the step that logs them; the component then stays without events.
bool Require(bool present, const char* message) {
    if (present) return true;
    // The exception is swallowed and turned into false, so Start can return normally.
    try {
        LoomkitRuntime::Log::Fatal(message);
    } catch (const std::exception&) {}
    return false;
}

}  // namespace

TouchScreenComponent::~TouchScreenComponent() { ReleaseControlData(); }

void TouchScreenComponent::Start() {
    using LoomkitRuntime::GameEntry;
    // Returning here leaves m_EventComponent null, which is what keeps Update idle.
    if (!Require(GameEntry::GetComponent<LoomkitRuntime::BaseComponent>() != nullptr,
                 "Base component is invalid."))
        return;
    m_EventComponent = GameEntry::GetComponent<LoomkitRuntime::EventComponent>();
    if (!Require(m_EventComponent != nullptr, "Event component is invalid.")) return;
    // The null test keeps a repeated Start from taking a second vector and losing the first.
    if (m_ClientControlData == nullptr) m_ClientControlData = ClientControlData::Create();
    s_Current = this;
}

void TouchScreenComponent::OnDestroy() {
    ReleaseControlData();
    LoomkitComponent::OnDestroy();
}

// Runs from both OnDestroy and the destructor. The pointer is nulled after the release, so the
// second run cannot return the same vector to the pool twice.
void TouchScreenComponent::ReleaseControlData() {
    // Only the registered component may clear this; destroying a clone that never started leaves
    // the running one in place.
    if (s_Current == this) s_Current = nullptr;
    if (m_ClientControlData == nullptr) return;
    Loomkit::ReferencePool::Release(m_ClientControlData);
    m_ClientControlData = nullptr;
}

void TouchScreenComponent::Update() {
    if (m_EventComponent == nullptr) return;
    if (engine::Input::Handheld())
        ProcessTouches();
    else
        ProcessMouse();
}

void TouchScreenComponent::ProcessTouches() {
    const int count = engine::Input::TouchCount();
    if (count == 0) return;
    if (count == 2) {
        const engine::Touch first = engine::Input::GetTouch(0);
        const engine::Touch second = engine::Input::GetTouch(1);
        // At least one of the two fingers must have moved, otherwise nothing is fired and the
        // stored positions stay as they are.
        if (first.phase != engine::TouchPhase::Moved && second.phase != engine::TouchPhase::Moved)
            return;
        FireNow(isEnLarge(oldPos1, oldPos2, first.position, second.position)
                    ? ScreenTouchType::EnlargeScreen
                    : ScreenTouchType::ShrinkScreen,
                engine::Vector3::zero());
        oldPos1 = first.position;
        oldPos2 = second.position;
        return;
    }
    // Reached with one finger or with three and more; only the first touch is followed.
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            TouchStart(At(touch.position));
            break;
        case engine::TouchPhase::Moved:
            TouchMove(At(touch.position));
            break;
        case engine::TouchPhase::Ended:
            TouchEnd(At(touch.position));
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            break;
    }
}

// One branch at most runs per frame. A release wins over a press seen in the same frame, and the
// wheel is read only while the left button is idle.
void TouchScreenComponent::ProcessMouse() {
    const engine::Vector3 mouse = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonUp(kLeftButton)) {
        TouchEnd(mouse);
    } else if (engine::Input::GetMouseButtonDown(kLeftButton)) {
        TouchStart(mouse);
    } else if (engine::Input::GetMouseButton(kLeftButton)) {
        TouchMove(mouse);
    } else if (const float wheel = engine::Input::GetAxis(kScrollAxis); wheel != 0.f) {
        FireNow(wheel > 0.f ? ScreenTouchType::EnlargeScreen : ScreenTouchType::ShrinkScreen,
                engine::Vector3::zero());
    }
}

void TouchScreenComponent::TouchStart(engine::Vector3 position) {
    FireNow(ScreenTouchType::TouchStart, position);
    // Decided once at the press and remembered, so a drag that began on a button fires no
    // WithOutUI events even after it has left the button.
    isWithOutUI = !CheckTouchUI(position);
    if (isWithOutUI) FireNow(ScreenTouchType::TouchStartWithOutUI, position);
}

void TouchScreenComponent::TouchMove(engine::Vector3 position) {
    FireNow(ScreenTouchType::TouchMoving, position);
    if (isWithOutUI && !CheckTouchUI(position))
        FireNow(ScreenTouchType::TouchMovingWithOutUI, position);
}

void TouchScreenComponent::TouchEnd(engine::Vector3 position) {
    FireNow(ScreenTouchType::TouchEnd, position);
    if (isWithOutUI && !CheckTouchUI(position))
        FireNow(ScreenTouchType::TouchEndWithOutUI, position);
}

// Needs a non-null event component, which the test at the top of Update ensures. The event is not
// used here again once it has been handed over.
void TouchScreenComponent::FireNow(ScreenTouchType type, engine::Vector3 position) {
    m_EventComponent->FireNow(this, ShowTouchEventArg::Create(type, position));
}

bool TouchScreenComponent::CheckTouchUI(engine::Vector3) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    // With no event system there is no UI to hit, so the pointer counts as off it.
    if (events == nullptr) return false;
    if (engine::Input::Handheld())
        return events->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
    return events->IsPointerOverGameObject();
}

bool TouchScreenComponent::isEnLarge(engine::Vector2 oldP1, engine::Vector2 oldP2,
                                     engine::Vector2 newP1, engine::Vector2 newP2) {
    // Fingers going from 100 to 120 pixels apart give true. An unchanged distance gives false,
    // which the caller reports as shrinking.
    return engine::Vector2::Distance(newP1, newP2) > engine::Vector2::Distance(oldP1, oldP2);
}
