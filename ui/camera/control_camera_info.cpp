#include "ui/camera/control_camera_info.h"

#include <exception>

#include "characters/touch/show_touch_event_arg.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"

ControlCameraInfo::ControlCameraInfo(engine::Transform* owner, engine::Camera* camera)
    : m_Camera(camera), m_Orthographic(camera == nullptr || camera->Orthographic()) {
    m_EventComponent = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EventComponent>();
    if (!m_EventComponent) {
        try {
            LoomkitRuntime::Log::Fatal("Event component is invalid.");
        } catch (const std::exception&) {}
    } else {
        m_EventComponent->Subscribe(
            ShowTouchEventArg::EventId(),
            Loomkit::GameEventHandler::Bind<&ControlCameraInfo::OnTouch>(this));
    }
    if (owner != nullptr)
        m_MoveNode = engine::GameObject::Create("moveNode", owner)->GetTransform();
}

ControlCameraInfo::~ControlCameraInfo() {
    // At the game's end the event component may have left the registry, or its module may be
    // gone while it still stands: then there is nothing to leave.
    if (LoomkitRuntime::EventComponent* events = m_EventComponent.Get())
        events->Unsubscribe(ShowTouchEventArg::EventId(),
                            Loomkit::GameEventHandler::Bind<&ControlCameraInfo::OnTouch>(this));
}

// Panning needs a target to show; without one touches and late frames change nothing.
void ControlCameraInfo::LateUpdate() {}

void ControlCameraInfo::OnTouch(void*, ShowTouchEventArg&) {}
