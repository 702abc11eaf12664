/*
 * Clones a game object tree in phases whose order matters. CheckClonable first walks the whole
 * source, so an uncopyable component throws before anything is built. Copy then duplicates the
 * tree recursively, recording each original and its copy in a map, and CloneRemapper uses that map
 * to redirect references. Placement comes next, and releasing the hold comes last.
 */
#include "engine/core/object_cloner.h"

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/reference_walkers.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

class CloneRemapper final : public ReferenceVisitor {
public:
    explicit CloneRemapper(const CloneMap& map) : m_Map(map) {}
    Object* Visit(Object* reference) override {
        auto found = m_Map.find(reference);
        return found == m_Map.end() ? reference : found->second;
    }

private:
    const CloneMap& m_Map;
};

std::string TypeName(const Component& component) {
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter; when demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(component).name();
}

void CheckClonable(const GameObject& object) {
    // Starts at 1, as Copy does: the transform needs no cloner, because Create supplies one and
    // Copy fills in its values.
    for (std::size_t i = 1; i < object.Components().size(); ++i) {
        const Component& component = *object.Components()[i];
        if (component.GetCloner() == nullptr)
            throw std::logic_error("Instantiate: component " + TypeName(component) + " on '" +
                                   object.Name() +
                                   "' cannot be copied (it is not copy-constructible)");
    }
    for (const Transform* child : object.GetTransform()->Children())
        CheckClonable(*child->GetGameObject());
}

}  // namespace

class ObjectClonerTree {
public:
    static GameObject* Copy(const GameObject& source, Transform* parent, CloneMap& map,
                            std::vector<Component*>& copies) {
        GameObject* copy = GameObject::Create(source.Name(), parent);
        if (parent == nullptr) copy->Hold(true);
        copy->m_ActiveSelf = source.m_ActiveSelf;
        copy->m_Layer = source.m_Layer;
        copy->m_Tag = source.m_Tag;
        Transform* from = source.GetTransform();
        Transform* to = copy->GetTransform();
        // Written straight to the fields, so the rotation is copied exactly and not normalized
        // again; MarkDirty then does what the setters would have done.
        to->m_LocalPosition = from->m_LocalPosition;
        to->m_LocalRotation = from->m_LocalRotation;
        to->m_LocalScale = from->m_LocalScale;
        to->MarkDirty();
        map[&source] = copy;
        map[from] = to;
        for (std::size_t i = 1; i < source.m_Components.size(); ++i) {
            const Component& component = *source.m_Components[i];
            Component* duplicate =
                copy->Attach(component.GetCloner()(component), component.GetCloner());
            map[&component] = duplicate;
            copies.push_back(duplicate);
        }
        for (const Transform* child : from->Children())
            Copy(*child->GetGameObject(), to, map, copies);
        return copy;
    }
};

GameObject* ObjectCloner::Clone(const GameObject& original, Transform* parent, Placement placement,
                                const Vector3& position, const Quaternion& rotation) {
    CheckClonable(original);
    CloneMap map;
    std::vector<Component*> copies;
    // Built as a held root so that nothing wakes before the tree is complete.
    GameObject* clone = ObjectClonerTree::Copy(original, nullptr, map, copies);
    clone->Name(original.Name() + "(Clone)");
    CloneRemapper remapper(map);
    // Waits for the full map: a component may refer to an object that is copied later than itself.
    for (Component* component : copies) ReferenceWalkers::Visit(*component, remapper);

    Transform* t = clone->GetTransform();
    const Transform* source = original.GetTransform();
    if (placement == Placement::KeepWorld) {
        // The clone is still a root, so world values can be stored as local ones. A source of
        // local scale 2 under a parent of scale 3 gets 6 here; SetParent under a new parent of
        // scale 2 then turns that into 3.
        t->LocalPosition(source->Position());
        t->LocalRotation(source->Rotation());
        t->LocalScale(source->LossyScale());
        if (parent != nullptr) t->SetParent(parent, true);
    } else if (parent != nullptr) {
        t->SetParent(parent, false);
    }
    // Comes after parenting, because the world setters convert through the current parent.
    if (placement == Placement::Given) t->SetPositionAndRotation(position, rotation);
    clone->Hold(false);
    return clone;
}

}  // namespace engine
