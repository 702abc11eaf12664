#pragma once

#include <any>
#include <memory>
#include <utility>

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "framework/core/pool/i_reference.h"
#include "framework/runtime/components/event_subscriber_slot.h"
#include "framework/runtime/entity/child_view_owner.h"

namespace LoomkitRuntime {

// A pooled view driving one sub-part (Root) of an entity or form; it owns its own child
// views. Releasing it to the pool (Clear) ends its subscriptions and releases its subtree.
class EntityChildView : public Loomkit::IReference, public ChildViewOwner {
public:
    template <class T>
    static T* Create(engine::Transform* root, const std::any& data = {}) {
        return CreateChild<T>(root, data);
    }

    // Null once the part is destroyed, even while the view is still held.
    engine::Transform* Root() const { return m_Root.Get(); }
    void Root(engine::Transform* root) { m_Root.Reset(root); }

    virtual void OnShow(const std::any& /*userData*/) {}
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
        UpdateChildViews(elapseSeconds, realElapseSeconds);
    }
    void Clear() override;

    void Subscribe(int id, const Loomkit::GameEventHandler& handler) {
        m_EventSubscriber.Subscribe(id, handler);
    }
    void UnSubscribe(int id, const Loomkit::GameEventHandler& handler) {
        m_EventSubscriber.UnSubscribe(id, handler);
    }
    template <class TProperty, class TCallback>
    std::shared_ptr<Loomkit::IUnRegister> Register(TProperty& property, TCallback&& callback) {
        return m_EventSubscriber.Register(property, std::forward<TCallback>(callback));
    }
    void UnAllRegister() { m_EventSubscriber.UnAllRegister(); }

private:
    engine::ObjectRef<engine::Transform> m_Root;
    EventSubscriberSlot m_EventSubscriber;
};

}  // namespace LoomkitRuntime
