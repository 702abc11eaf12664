#pragma once

#include "framework/core/base/module_ref.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/runtime/components/loomkit_component.h"

namespace LoomkitRuntime {

// The scene side of the event module; every call goes to the module unchanged.
class EventComponent final : public LoomkitComponent {
public:
    void Awake() override;

    int EventHandlerCount() const { return Manager().EventHandlerCount(); }
    int EventCount() const { return Manager().EventCount(); }
    int Count(int id) const { return Manager().Count(id); }
    bool Check(int id, const Loomkit::GameEventHandler& handler) const {
        return Manager().Check(id, handler);
    }
    void Subscribe(int id, const Loomkit::GameEventHandler& handler) {
        Manager().Subscribe(id, handler);
    }
    // Nothing to leave once the module is gone (a listener torn down after the framework).
    void Unsubscribe(int id, const Loomkit::GameEventHandler& handler) {
        if (Loomkit::IEventManager* manager = m_EventManager.Get())
            manager->Unsubscribe(id, handler);
    }
    void SetDefaultHandler(const Loomkit::GameEventHandler& handler) {
        Manager().SetDefaultHandler(handler);
    }
    void Fire(void* sender, Loomkit::GameEventArgs* e) { Manager().Fire(sender, e); }
    void FireNow(void* sender, Loomkit::GameEventArgs* e) { Manager().FireNow(sender, e); }

private:
    // Throws once the framework has shut the module down (a call from a late teardown).
    Loomkit::IEventManager& Manager() const;

    Loomkit::ModuleRef<Loomkit::IEventManager> m_EventManager;
};

}  // namespace LoomkitRuntime
