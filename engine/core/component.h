#pragma once

#include "engine/core/object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class ReferenceVisitor;

// A part of a game object. Components are created only through GameObject::AddComponent,
// which owns them.
class Component : public Object {
public:
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* GetGameObject() const { return m_GameObject; }
    Transform* GetTransform() const;
    // A component carries the name of its object.
    const std::string& Name() const override;
    void Name(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lists the references to other objects this component holds (see ReferenceVisitor);
    // Instantiate uses it to point a clone's references into the clone.
    virtual void VisitReferences(ReferenceVisitor& visitor);

    Cloner GetCloner() const { return m_Cloner; }
    // The TypeId of the component's own class once it is on an object (-1 before).
    int DynamicTypeId() const { return m_TypeId; }

protected:
    Component() = default;
    Component(const Component& other);

private:
    friend class GameObject;
    friend class ObjectCloner;

    GameObject* m_GameObject = nullptr;
    Cloner m_Cloner = nullptr;
    int m_TypeId = -1;
};

}  // namespace engine
