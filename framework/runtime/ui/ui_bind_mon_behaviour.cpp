/*
 * Sorts the marked buttons under this object into a click list and a close list by each marker's
 * listener type; a button with another type goes into neither.
 */
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/runtime/ui/auto_add_listener_button.h"

namespace LoomkitRuntime {

void UIBindMonBehaviour::InitButton() {
    // Emptying both lists first lets InitButton run again without listing a button twice.
    addCloseBtnListenerList.clear();
    addBtnListenerList.clear();
    for (AutoAddListenerButton* marker : GetComponentsInChildren<AutoAddListenerButton>(true)) {
        if (marker->target != nullptr && marker->target != this) continue;
        if (marker->btn == nullptr) marker->btn = marker->GetComponent<engine::Button>();
        if (marker->listenerType == ListenerType::Custom) {
            addBtnListenerList.push_back(marker->btn);
        } else if (marker->listenerType == ListenerType::Close) {
            addCloseBtnListenerList.push_back(marker->btn);
        }
    }
}

}  // namespace LoomkitRuntime
