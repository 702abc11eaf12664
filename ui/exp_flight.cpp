/*
 * Installs a world hook that turns a world point into a flying-experience event. Attach stores the
 * sender, the icon and the event component in the hook; each call then looks up the cameras afresh
 * and fires the event with two screen points. Detach empties the hook.
 */
#include "ui/exp_flight.h"

#include "economy/show_fly_good_effect_event_arg.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/world_scene_hooks.h"

void ExpFlight::Attach(void* sender, engine::Transform* expIcon) {
    // A null icon leaves the hook as it was.
    if (expIcon == nullptr) return;
    const engine::ObjectRef<engine::Transform> icon(expIcon);
    const LoomkitRuntime::ComponentRef<LoomkitRuntime::EventComponent> kept(
        LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EventComponent>());
    // The sender is kept as a raw pointer, so it must stay valid until Detach.
    WorldSceneHooks::FlyBuildExp = [sender, icon, kept](engine::Vector3 worldPoint) {
        LoomkitRuntime::EventComponent* events = kept.Get();
        const engine::Camera* camera = engine::Camera::Main();
        engine::Transform* target = icon.Get();
        if (events == nullptr || camera == nullptr || target == nullptr) return;
        // The start goes through the main camera and the end through the UI camera; both come out
        // as screen points.
        const engine::Vector3 start = camera->WorldToScreenPoint(worldPoint);
        const engine::Vector2 end = engine::RectTransformUtility::WorldToScreenPoint(
            LoomkitRuntime::UIComponent::UICamera(), target->Position());
        events->Fire(sender,
                     ShowFlyGoodEffectEventArg::Create(GoodType::Exp, {start.x, start.y}, end));
    };
}

void ExpFlight::Detach() { WorldSceneHooks::FlyBuildExp = nullptr; }
