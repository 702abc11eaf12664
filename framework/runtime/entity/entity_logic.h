/*
 * Defines the life cycle that entity behaviours build on. OnInit fills the entity and transform
 * pointers, OnShow opens a showing and OnHide closes it, releasing the subscriptions held in the
 * event slot. A class that overrides one of these three has to call the base version, since the
 * flags and pointers are set there.
 */
#pragma once

#include <any>
#include <memory>
#include <utility>

#include "engine/core/behaviour.h"
#include "framework/runtime/components/event_subscriber_slot.h"

namespace engine {
class Transform;
}

namespace LoomkitRuntime {

class Entity;

// Base of every game entity behaviour. Available only between OnShow and OnHide; the
// subscriptions made through it end at OnHide.
class EntityLogic : public engine::Behaviour {
public:
    LoomkitRuntime::Entity* Entity() const { return m_Entity; }
    bool Available() const { return m_Available; }
    // Reads false outside a showing, whatever m_Visible holds.
    bool Visible() const { return m_Available && m_Visible; }
    void Visible(bool visible);
    engine::Transform* CachedTransform() const { return m_CachedTransform; }

    // Once per instance (again only when the instance is reused for another logic class).
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle() {}
    virtual void OnShow(const std::any& userData);
    virtual void OnHide(bool isShutdown, const std::any& userData);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    // OnInit does not run for every showing but OnHide releases each time, so a subscription made
    // in OnInit is gone after the first hide; make it in OnShow.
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
    void UnRegister(const std::shared_ptr<Loomkit::IUnRegister>& registration) {
        m_EventSubscriber.UnRegister(registration);
    }
    void UnAllRegister() { m_EventSubscriber.UnAllRegister(); }

protected:
    EntityLogic() = default;
    EntityLogic(const EntityLogic& other) = default;
    // Called only when visibility really changes; an override that skips the base leaves the game
    // object's active state untouched.
    virtual void InternalSetVisible(bool visible);

private:
    bool m_Available = false;
    bool m_Visible = false;
    LoomkitRuntime::Entity* m_Entity = nullptr;
    engine::Transform* m_CachedTransform = nullptr;
    EventSubscriberSlot m_EventSubscriber;
};

}  // namespace LoomkitRuntime
