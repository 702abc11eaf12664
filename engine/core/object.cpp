/*
 * Gives each engine object an id from one process-wide registry and ends objects' lives.
 * Construction registers the object and the base destructor unregisters it, so a lookup by id
 * tells whether it still exists. DestroyImmediate picks a path by type: ObjectDestroyer takes down
 * a game object with its whole tree, while another component is handed to its game object. The
 * Instantiate overloads only choose a placement for ObjectCloner.
 */
#include "engine/core/object.h"

#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/object_cloner.h"
#include "engine/core/scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<int, Object*> live;
    // Raised before use, so ids start at 1 and 0, the id of an empty ObjectRef, is not handed out.
    int nextId = 0;
    Registry() { live.reserve(4096); }
};

// Never destroyed: statics that own objects (the template store) are destroyed at exit in
// any order, and their objects still unregister here.
Registry& TheRegistry() {
    static Registry* registry = new Registry();
    return *registry;
}

int Register(Object* object) {
    Registry& r = TheRegistry();
    const int id = ++r.nextId;
    r.live.emplace(id, object);
    return id;
}

}  // namespace

class ObjectDestroyer {
public:
    static void DestroyTree(GameObject* root) {
        if (root->m_Destroying) return;
        std::vector<GameObject*> tree;
        root->CollectTree(tree);
        // Marks the whole tree before any callback runs; a callback that destroys this root or one
        // of its descendants again then returns at the check above.
        for (GameObject* object : tree) object->m_Destroying = true;
        for (GameObject* object : tree)
            ForEachBehaviour(object, [](Behaviour& b) {
                b.m_Destroying = true;
                b.Refresh();
            });
        // A separate pass, so that OnDestroy runs only after the refresh pass is through.
        // Behaviours that never awoke get no OnDestroy.
        for (GameObject* object : tree)
            ForEachBehaviour(object, [](Behaviour& b) {
                if (b.m_Awoken) b.OnDestroy();
            });
        // Looked up after the callbacks, which may have moved the root. Siblings() reads m_Parent
        // and the scene, so the unlinking must come before either is cleared.
        Transform* t = root->GetTransform();
        auto& siblings = t->Siblings();
        siblings.erase(std::find(siblings.begin(), siblings.end(), t));
        t->m_Parent = nullptr;
        // Goes through the collected order backwards. Release returns the owning pointer, and
        // dropping it here deletes the object.
        for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
            GameObject* object = *it;
            object->m_Scene->Release(object);
        }
    }

private:
    template <class Step>
    static void ForEachBehaviour(GameObject* object, Step step) {
        for (std::size_t i = 0; i < object->m_Components.size(); ++i)
            if (auto* b = ComponentCast::As<Behaviour>(object->m_Components[i].get())) step(*b);
    }
};

Object::Object(std::string name) : m_Name(std::move(name)), m_InstanceId(Register(this)) {}

Object::Object(const Object& other) : m_Name(other.m_Name), m_InstanceId(Register(this)) {}

Object::~Object() { TheRegistry().live.erase(m_InstanceId); }

Object* Object::FindById(int instanceId) {
    const auto& live = TheRegistry().live;
    auto found = live.find(instanceId);
    return found == live.end() ? nullptr : found->second;
}

std::size_t Object::LiveCount() { return TheRegistry().live.size(); }

void Object::Destroy(Object* object, float delay) {
    if (object == nullptr) return;
    DestroyQueue::Add(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || FindById(object->GetInstanceID()) != object) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        ObjectDestroyer::DestroyTree(gameObject);
        return;
    }
    // Tested before Component, since a transform is one too and would otherwise reach
    // DestroyComponent.
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Logger::Error("Destroying the transform of '" + object->Name() +
                      "' is not allowed; destroy its game object instead");
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object))
        component->GetGameObject()->DestroyComponent(component);
}

GameObject* Object::Instantiate(const GameObject* original) {
    return ObjectCloner::Clone(*original, nullptr, ObjectCloner::Placement::KeepWorld);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent,
                                bool worldPositionStays) {
    return ObjectCloner::Clone(*original, parent,
                               worldPositionStays ? ObjectCloner::Placement::KeepWorld
                                                  : ObjectCloner::Placement::KeepLocal);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    return ObjectCloner::Clone(*original, parent, ObjectCloner::Placement::Given, position,
                               rotation);
}

// Matches by slot: index 2 in the original's object yields index 2 in the clone's, as Copy
// attaches duplicates in the original's order. The original must be a component.
Object* Object::Counterpart(const Object* original, GameObject* clone) {
    const auto* component = dynamic_cast<const Component*>(original);
    const auto& components = component->GetGameObject()->Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == component) return clone->Components()[i].get();
    return nullptr;
}

}  // namespace engine
