/*
 * Loads a button marker's settings and, when asked to, adds a vibration listener to the button on
 * the same object.
 */
#include "framework/runtime/ui/auto_add_listener_button.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/ui/button.h"
#include "framework/runtime/ui/button_wiring.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"

namespace LoomkitRuntime {

// The quoted names are the keys in the stored data, so changing one here means changing the data
// too.
void AutoAddListenerButton::ReadFields(engine::FieldReader& reader,
                                       AutoAddListenerButton& component) {
    reader.Field("listenerType", component.listenerType,
                 {{"None", ListenerType::None},
                  {"Custom", ListenerType::Custom},
                  {"Close", ListenerType::Close}});
    reader.Field("target", component.target);
    reader.Field("isNeedVibration", component.isNeedVibration);
}

void AutoAddListenerButton::Awake() {
    btn = GetComponent<engine::Button>();
    if (btn == nullptr) {
        engine::Logger::Error("没有按钮节点");
        return;
    }
    if (isNeedVibration) {
        // The haptic function is looked up at each click, so it may be assigned after this Awake
        // and may also stay empty.
        btn->OnClick().AddListener([] {
            if (ButtonWiring::SelectionHaptic()) ButtonWiring::SelectionHaptic()();
        });
    }
}

// Clears the button's listeners, including those added elsewhere. The pointer is null if Awake
// found no button.
void AutoAddListenerButton::OnDestroy() {
    if (btn != nullptr) btn->OnClick().RemoveAllListeners();
}

}  // namespace LoomkitRuntime
