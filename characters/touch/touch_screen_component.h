#pragma once

#include "characters/touch/show_touch_event_arg.h"
#include "engine/math/vector2.h"
#include "framework/runtime/components/loomkit_component.h"

namespace LoomkitRuntime {
class EventComponent;
}

class ClientControlData;

// Turns the frame's touches (on a handheld device) or the mouse (elsewhere) into touch
// events, fired at once, and owns the joystick vector shared by the joystick and the player.
class TouchScreenComponent final : public LoomkitRuntime::LoomkitComponent {
public:
    TouchScreenComponent() = default;
    // A clone starts without the original's joystick vector.
    TouchScreenComponent(const TouchScreenComponent& other) : LoomkitComponent(other) {}
    ~TouchScreenComponent() override;

    // The shared joystick vector; none before Start or when the framework is missing.
    ClientControlData* GetClientControlData() const { return m_ClientControlData; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Whether the pointer is over a UI element in this frame.
    static bool CheckTouchUI(engine::Vector3 position);
    static bool isEnLarge(engine::Vector2 oldP1, engine::Vector2 oldP2, engine::Vector2 newP1,
                          engine::Vector2 newP2);

    // The component of the running game; none before it has started.
    static TouchScreenComponent* Current() { return s_Current; }

private:
    void ProcessTouches();
    void ProcessMouse();
    void TouchStart(engine::Vector3 position);
    void TouchMove(engine::Vector3 position);
    void TouchEnd(engine::Vector3 position);
    void FireNow(ScreenTouchType type, engine::Vector3 position);
    void ReleaseControlData();

    ClientControlData* m_ClientControlData = nullptr;
    LoomkitRuntime::EventComponent* m_EventComponent = nullptr;
    engine::Vector2 oldPos1;
    engine::Vector2 oldPos2;
    bool isWithOutUI = false;

    static TouchScreenComponent* s_Current;
};
