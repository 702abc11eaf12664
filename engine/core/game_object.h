#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A node of the scene: a transform plus components, a layer, a tag and an active flag.
// Game objects are owned by their scene; create them with Create and end them with Destroy.
class GameObject final : public Object {
public:
    // A new, active object at the root of the active scene (or under parent).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // A new root object of scene.
    static GameObject* Create(std::string name, Scene& scene);
    ~GameObject() override;

    Transform* GetTransform() const { return m_Transform; }
    Scene* GetScene() const { return m_Scene; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return m_Layer; }
    void Layer(int layer);
    const std::string& Tag() const { return m_Tag; }
    void Tag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_Tag == tag; }

    // Adds a new T built from args. On an object active in the hierarchy a behaviour gets
    // Awake and OnEnable at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(!std::is_same_v<T, Transform>, "every game object has exactly one transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), ClonerFor<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_Components)
            if (auto* typed = ComponentCast::As<T>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) return existing;
        return AddComponent<T>();
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_Components)
            if (auto* typed = ComponentCast::As<T>(c.get())) out.push_back(typed);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object first, then its descendants depth first; inactive objects are skipped
    // unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : m_Transform->Children())
            if (T* found = child->GetGameObject()->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        GetComponents(out);
        for (const Transform* child : m_Transform->Children())
            child->GetGameObject()->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = m_Transform; t != nullptr; t = t->Parent()) {
            const GameObject* object = t->GetGameObject();
            if (!includeInactive && !object->m_ActiveInHierarchy) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Transform* t = m_Transform; t != nullptr; t = t->Parent()) {
            const GameObject* object = t->GetGameObject();
            if (includeInactive || object->m_ActiveInHierarchy) object->GetComponents(out);
        }
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // The first active object with this name in the loaded scenes; a path with slashes
    // ("a/b") is looked up from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);

    // Adds a component created elsewhere (by the type registry or a cloner).
    Component* Attach(std::unique_ptr<Component> component, Component::Cloner cloner);

private:
    friend class Scene;
    friend class Transform;
    friend class Object;
    friend class ObjectClonerTree;
    friend class ObjectCloner;
    friend class ObjectDestroyer;
    friend class TemplateBuilder;
    friend class TemplateNodeBuilder;

    GameObject(std::string name, Scene* scene);

    template <class T>
    static Component::Cloner ClonerFor() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        } else {
            return nullptr;
        }
    }

    // Recomputes the cached active-in-hierarchy state here and below, running the
    // behaviours' callbacks where it changes.
    void UpdateActiveInHierarchy();
    void NotifyBehaviours();
    void MoveTreeToScene(Scene* scene);
    void Hold(bool held);
    void DestroyComponent(Component* component);
    void CollectTree(std::vector<GameObject*>& out);

    std::unique_ptr<Transform> m_TransformOwner;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;  // the transform comes first
    Scene* m_Scene = nullptr;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    std::size_t m_SceneSlot = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Held = false;
    bool m_Destroying = false;
};

template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_GameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_GameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_GameObject->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Object::Instantiate(const T* original) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(original));
    } else {
        GameObject* clone = Instantiate(original->GetGameObject());
        return static_cast<T*>(Counterpart(original, clone));
    }
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(original), parent, worldPositionStays);
    } else {
        GameObject* clone = Instantiate(original->GetGameObject(), parent, worldPositionStays);
        return static_cast<T*>(Counterpart(original, clone));
    }
}

}  // namespace engine
