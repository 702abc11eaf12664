#pragma once

#include <string>
#include <vector>

#include "framework/runtime/components/event_subscriber_slot.h"
#include "framework/runtime/entity/auto_bind_behaviour.h"

namespace engine {
class Button;
}

namespace LoomkitRuntime {

// A standalone behaviour with its own buttons (clicks go straight to OnClick) and
// subscriptions, which end when it is destroyed.
class BaseMonBehaviour : public AutoBindBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnClick(const std::string& name, engine::Button* button);
    void Subscribe(int id, const Loomkit::GameEventHandler& handler) {
        m_EventSubscriber.Subscribe(id, handler);
    }
    void UnEventSubscriberAll() { m_EventSubscriber.UnSubscribeAll(); }

    std::vector<engine::Button*> addBtnListenerList;

protected:
    BaseMonBehaviour() = default;
    BaseMonBehaviour(const BaseMonBehaviour& other) = default;

private:
    EventSubscriberSlot m_EventSubscriber;
};

}  // namespace LoomkitRuntime
