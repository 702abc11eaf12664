/*
 * Fires one event that sends gold from a form's transform to the icon of the open gold counter.
 * The counter is looked up at each call, and nothing is fired unless the counter, its icon, the
 * event component and the starting transform are all there.
 */
#include "ui/gold_flight.h"

#include "economy/show_fly_good_effect_event_arg.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "ui/ui_player.h"

void GoldFlight::FromForm(LoomkitRuntime::UIComponent* ui,
                          LoomkitRuntime::EventComponent* events, void* sender,
                          engine::Transform* from) {
    using LoomkitRuntime::UIComponent;
    UIPlayer* counter = ui != nullptr ? ui->GetUIForm<UIPlayer>() : nullptr;
    if (counter == nullptr || counter->GoldIcon() == nullptr || events == nullptr ||
        from == nullptr)
        return;
    // Both ends use the UI camera, since both the form and the counter are UI.
    const auto screen = [](engine::Transform* transform) {
        return engine::RectTransformUtility::WorldToScreenPoint(UIComponent::UICamera(),
                                                                transform->Position());
    };
    events->Fire(sender, ShowFlyGoodEffectEventArg::Create(GoodType::Gold, screen(from),
                                                           screen(counter->GoldIcon())));
}
