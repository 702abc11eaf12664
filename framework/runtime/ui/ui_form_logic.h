#pragma once

#include <any>
#include <memory>
#include <utility>

#include "engine/core/behaviour.h"
#include "framework/runtime/components/event_subscriber_slot.h"

namespace LoomkitRuntime {

class UIForm;

// Base of every game form logic. Available and visible from the open step to the end of
// the close; subscriptions made through it end when the form closes.
class UIFormLogic : public engine::Behaviour {
public:
    LoomkitRuntime::UIForm* UIForm() const { return m_UIForm; }
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void Visible(bool visible);
    bool IsClosing() const { return isClosing; }

    // Once per instance.
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose();
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    // Closes this form once; a request while it is closed or closing changes nothing.
    void CloseForm();

    void Subscribe(int id, const Loomkit::GameEventHandler& handler) {
        m_EventSubscriber.Subscribe(id, handler);
    }
    template <class TProperty, class TCallback>
    std::shared_ptr<Loomkit::IUnRegister> Register(TProperty& property, TCallback&& callback) {
        return m_EventSubscriber.Register(property, std::forward<TCallback>(callback));
    }
    void UnEventSubscriberAll() { m_EventSubscriber.UnSubscribeAll(); }

protected:
    UIFormLogic() = default;
    UIFormLogic(const UIFormLogic& other) = default;
    virtual void InternalSetVisible(bool visible);

private:
    friend class LoomkitRuntime::UIForm;  // an open step that cuts a close short clears isClosing

    bool m_Available = false;
    bool m_Visible = false;
    LoomkitRuntime::UIForm* m_UIForm = nullptr;
    EventSubscriberSlot m_EventSubscriber;
    bool isClosing = false;
};

}  // namespace LoomkitRuntime
