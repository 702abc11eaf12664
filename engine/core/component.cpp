/*
 * Forwards a component's name, tag and transform to the game object it sits on.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"

namespace engine {

// Copies only the Object base. Owner, cloner and type id keep their defaults, so a copy belongs to
// no object until GameObject::Attach fills them in.
Component::Component(const Component& other) : Object(other) {}

Transform* Component::GetTransform() const {
    return m_GameObject ? m_GameObject->GetTransform() : nullptr;
}

const std::string& Component::Name() const {
    static const std::string empty;
    return m_GameObject ? m_GameObject->Name() : empty;
}

void Component::Name(std::string name) {
    if (m_GameObject) m_GameObject->Name(std::move(name));
}

const std::string& Component::Tag() const { return m_GameObject->Tag(); }

bool Component::CompareTag(const std::string& tag) const { return m_GameObject->CompareTag(tag); }

void Component::VisitReferences(ReferenceVisitor&) {}

}  // namespace engine
