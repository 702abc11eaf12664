#pragma once

#include "engine/core/behaviour.h"
#include "framework/runtime/utility/listener_type.h"

namespace engine {
class Button;
class FieldReader;
}  // namespace engine

namespace LoomkitRuntime {

class UIBindMonBehaviour;

// Marks a button for the holder that scans it (or for target when set).
class AutoAddListenerButton : public engine::Behaviour {
public:
    static void ReadFields(engine::FieldReader& reader, AutoAddListenerButton& component);

    void Awake() override;
    void OnDestroy() override;

    ListenerType listenerType = ListenerType::Custom;
    UIBindMonBehaviour* target = nullptr;
    bool isNeedVibration = false;
    engine::Button* btn = nullptr;
};

}  // namespace LoomkitRuntime
