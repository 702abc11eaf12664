#pragma once

#include <any>
#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/core/pool/reference_pool.h"

namespace engine {
class Transform;
}

namespace LoomkitRuntime {

class EntityChildView;

// The child views of an owner (an entity logic, a form logic or another child view), in
// insertion order. Children are stepped in order and released to the pool together.
class ChildViewOwner {
public:
    ChildViewOwner() = default;
    // A copied behaviour starts without children: they belong to the original.
    ChildViewOwner(const ChildViewOwner&) {}
    ChildViewOwner& operator=(const ChildViewOwner&) = delete;
    virtual ~ChildViewOwner() = default;

    // A T from the pool driving root, shown with userData.
    template <class T>
    static T* CreateChild(engine::Transform* root, const std::any& userData = {});

    void AddChildEntity(EntityChildView* childView);
    template <class T>
    T* AddChildEntity(engine::Transform* root, const std::any& userData = {}) {
        T* child = CreateChild<T>(root, userData);
        AddChildEntity(child);
        return child;
    }
    // Releases the child to the pool, then takes it off the list; false when it was not on it.
    bool RemoveChildEntity(EntityChildView* child);

    // The first child whose class is exactly T (and that satisfies the condition).
    template <class T>
    T* GetEntityChild() const {
        return GetEntityChild<T>([](T*) { return true; });
    }
    template <class T>
    T* GetEntityChild(const std::function<bool(T*)>& condition) const {
        for (EntityChildView* child : childViewList) {
            if (T* typed = ExactlyOf<T>(child); typed != nullptr && condition(typed)) return typed;
        }
        return nullptr;
    }
    template <class T>
    void GetEntitiesChild(std::vector<T*>& results) const {
        GetEntitiesChild<T>([](T*) { return true; }, results);
    }
    template <class T>
    void GetEntitiesChild(const std::function<bool(T*)>& condition,
                          std::vector<T*>& results) const {
        results.clear();
        for (EntityChildView* child : childViewList) {
            if (T* typed = ExactlyOf<T>(child); typed != nullptr && condition(typed))
                results.push_back(typed);
        }
    }
    template <class T>
    std::vector<T*> GetEntitiesChild() const {
        std::vector<T*> results;
        GetEntitiesChild<T>(results);
        return results;
    }

    const std::vector<EntityChildView*>& ChildViews() const { return childViewList; }

protected:
    void UpdateChildViews(float elapseSeconds, float realElapseSeconds);
    // Releases every child (and so its subtree) in list order and empties the list.
    void ReleaseChildViews();

    std::vector<EntityChildView*> childViewList;

private:
    template <class T>
    static T* ExactlyOf(EntityChildView* child) {
        return child != nullptr && typeid(*child) == typeid(T) ? static_cast<T*>(child) : nullptr;
    }
    static void ShowChild(EntityChildView& child, engine::Transform* root,
                          const std::any& userData);
};

template <class T>
T* ChildViewOwner::CreateChild(engine::Transform* root, const std::any& userData) {
    T* child = Loomkit::ReferencePool::Acquire<T>();
    ShowChild(*child, root, userData);
    return child;
}

}  // namespace LoomkitRuntime
