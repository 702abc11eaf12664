/*
 * Builds game objects, attaches and destroys their components, and keeps the cached active state
 * of the hierarchy. Both Create overloads hand ownership to a scene and return a raw pointer.
 * Attach fills in a component's owner, cloner and type id, then registers behaviours with
 * BehaviourRunner. SetActive and Hold end in UpdateActiveInHierarchy, which recomputes the cached
 * flag and lets behaviours react through Refresh. Find and FindWithTag walk the loaded scenes and
 * return active objects only.
 */
#include "engine/core/game_object.h"

#include "engine/core/behaviour_runner.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// The transform is wired by hand instead of through Attach: it has to be the first entry of
// m_Components and gets no cloner.
GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), m_Scene(scene) {
    auto transform = std::make_unique<Transform>();
    m_Transform = transform.get();
    m_Transform->m_GameObject = this;
    m_Transform->m_TypeId = TypeId::Of<Transform>();
    m_Components.reserve(4);
    m_Components.push_back(std::move(transform));
}

// Removes components from the back, so the transform, first in the list, outlives the others.
GameObject::~GameObject() {
    while (!m_Components.empty()) m_Components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : Scene::Active();
    if (scene == nullptr)
        throw std::logic_error("GameObject::Create('" + name + "'): no scene is loaded");
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject* object = owned.get();
    scene->Adopt(std::move(owned));
    Transform* t = object->m_Transform;
    t->m_Parent = parent;
    t->Siblings().push_back(t);
    // Set directly because there are no behaviours to notify yet. The object's own switch starts
    // on, so the parent alone decides.
    object->m_ActiveInHierarchy = parent == nullptr || parent->GetGameObject()->ActiveInHierarchy();
    return object;
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), &scene));
    GameObject* object = owned.get();
    scene.Adopt(std::move(owned));
    scene.m_Roots.push_back(object->m_Transform);
    object->m_ActiveInHierarchy = true;
    return object;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Component* raw = component.get();
    raw->m_GameObject = this;
    raw->m_Cloner = cloner;
    // typeid gives the real class even though the caller passes a plain Component pointer. The
    // cast below looks up its answer by this id.
    raw->m_TypeId = TypeId::Of(typeid(*raw));
    // Stored before Refresh, so a callback started there can already find the component on its
    // object.
    m_Components.push_back(std::move(component));
    if (auto* behaviour = ComponentCast::As<Behaviour>(raw)) {
        BehaviourRunner::Add(behaviour);
        behaviour->Refresh();
    }
    return raw;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    UpdateActiveInHierarchy();
}

void GameObject::Layer(int layer) {
    // A number out of range is logged and the old layer stays.
    if (layer < 0 || layer > 31) {
        Logger::Error("Layer " + std::to_string(layer) + " for '" + Name() +
                      "' is out of range: a layer is a number from 0 to 31");
        return;
    }
    m_Layer = layer;
}

void GameObject::UpdateActiveInHierarchy() {
    const Transform* parent = m_Transform->Parent();
    const bool parentActive = parent == nullptr || parent->GetGameObject()->m_ActiveInHierarchy;
    const bool active = m_ActiveSelf && parentActive && !m_Held && !m_Destroying;
    // Children depend on this object only through the cached flag, so an unchanged value ends the
    // walk. Switching on a parent turns on a child whose own switch is on, and stops at one whose
    // switch is off.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    NotifyBehaviours();
    const auto& children = m_Transform->Children();
    // Walked by index, since callbacks may change the list and invalidate iterators.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->GetGameObject()->UpdateActiveInHierarchy();
}

void GameObject::NotifyBehaviours() {
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        if (auto* behaviour = ComponentCast::As<Behaviour>(m_Components[i].get()))
            behaviour->Refresh();
}

// A held object counts as inactive while m_ActiveSelf keeps its value, so releasing it restores
// the state that was asked for.
void GameObject::Hold(bool held) {
    m_Held = held;
    UpdateActiveInHierarchy();
}

void GameObject::CollectTree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : m_Transform->Children()) child->GetGameObject()->CollectTree(out);
}

void GameObject::MoveTreeToScene(Scene* scene) {
    std::vector<GameObject*> tree;
    // The tree is listed before any object changes hands; Release gives up the ownership that
    // Adopt takes over.
    CollectTree(tree);
    for (GameObject* object : tree) scene->Adopt(object->m_Scene->Release(object));
}

void GameObject::DestroyComponent(Component* component) {
    auto found = std::find_if(m_Components.begin(), m_Components.end(),
                              [component](const auto& owned) { return owned.get() == component; });
    if (found == m_Components.end()) return;
    if (auto* behaviour = ComponentCast::As<Behaviour>(component)) {
        // Stops a second destroy of the same behaviour from inside its own callbacks.
        if (behaviour->m_Destroying) return;
        behaviour->m_Destroying = true;
        behaviour->Refresh();
        if (behaviour->m_Awoken) behaviour->OnDestroy();
        // Refresh and OnDestroy may have added or removed components, which invalidates the first
        // iterator.
        found = std::find_if(m_Components.begin(), m_Components.end(),
                             [component](const auto& owned) { return owned.get() == component; });
    }
    m_Components.erase(found);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    for (Scene* scene : Scene::Loaded()) {
        for (Transform* root : scene->Roots()) {
            if (slash != std::string_view::npos) {
                if (root->Name() != nameOrPath.substr(0, slash)) continue;
                // For "a/b" the root must be named "a" and "b" is looked up below it. An inactive
                // match is passed over and the next root is tried.
                Transform* found = root->Find(nameOrPath.substr(slash + 1));
                if (found && found->GetGameObject()->ActiveInHierarchy())
                    return found->GetGameObject();
                continue;
            }
            std::vector<Transform*> stack{root};
            while (!stack.empty()) {
                Transform* t = stack.back();
                stack.pop_back();
                GameObject* object = t->GetGameObject();
                // Descendants of an inactive object are inactive too, so the whole branch is
                // dropped.
                if (!object->ActiveInHierarchy()) continue;
                if (object->Name() == nameOrPath) return object;
                const auto& children = t->Children();
                // Pushed in reverse so the first child is popped first, giving depth-first order.
                for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (Scene* scene : Scene::Loaded()) {
        for (Transform* root : scene->Roots()) {
            std::vector<GameObject*> tree;
            root->GetGameObject()->CollectTree(tree);
            for (GameObject* object : tree)
                if (object->ActiveInHierarchy() && object->CompareTag(tag)) return object;
        }
    }
    return nullptr;
}

}  // namespace engine
