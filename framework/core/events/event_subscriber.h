#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/core/base/i_un_register.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/i_reference.h"

namespace Loomkit {

// Records one owner's event subscriptions and value-change registrations so that the
// owner drops all of them in one call when it is hidden or left. Pooled; releasing it
// drops everything it recorded.
class EventSubscriber final : public IReference {
public:
    static EventSubscriber* Create(void* owner);

    void* Owner() const { return m_Owner; }

    // Subscribes on the event module and records the subscription.
    void Subscribe(int id, const GameEventHandler& handler);
    void UnSubscribe(int id, const GameEventHandler& handler);
    // Unsubscribes whatever the event module still holds; when the module is gone (shutting
    // down) only the record is emptied.
    void UnSubscribeAll();

    // Registers onValueChanged on an observable value (property.Register(callback) returns
    // the registration) and records the registration.
    template <class TProperty, class TCallback>
    std::shared_ptr<IUnRegister> Register(TProperty& bindableProperty, TCallback&& onValueChanged) {
        std::shared_ptr<IUnRegister> registration =
            bindableProperty.Register(std::forward<TCallback>(onValueChanged));
        m_UnRegisters.push_back(registration);
        return registration;
    }
    void UnRegister(const std::shared_ptr<IUnRegister>& registration);
    void UnAllRegister();

    int SubscriptionCount() const;
    int RegistrationCount() const { return static_cast<int>(m_UnRegisters.size()); }

    void Clear() override;

private:
    void* m_Owner = nullptr;
    // In subscription order. A pooled subscriber keeps the list's room for its next owner, so
    // subscribing allocates nothing once the pool is warm.
    std::vector<std::pair<int, GameEventHandler>> m_DicEventHandler;
    std::vector<std::shared_ptr<IUnRegister>> m_UnRegisters;
};

}  // namespace Loomkit
