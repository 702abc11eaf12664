/*
 * Wires the listed buttons on Awake and drops event subscriptions on destroy. The lambda calls the
 * virtual OnClick, so a subclass overriding Awake must call this one to receive clicks.
 */
#include "framework/runtime/entity/base_mon_behaviour.h"

#include "framework/runtime/ui/button_wiring.h"

namespace LoomkitRuntime {

void BaseMonBehaviour::Awake() {
    ButtonWiring::WirePlainClicks(
        addBtnListenerList,
        [this](const std::string& name, engine::Button* button) { OnClick(name, button); });
}

void BaseMonBehaviour::OnDestroy() { m_EventSubscriber.Release(); }

void BaseMonBehaviour::OnClick(const std::string& name, engine::Button* /*button*/) {
    ButtonWiring::UnhandledClick(name);
}

}  // namespace LoomkitRuntime
