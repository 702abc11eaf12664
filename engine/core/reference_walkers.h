#pragma once

#include <functional>
#include <typeindex>

namespace engine {

class Component;
class ReferenceVisitor;

// Reference walks known per component type (besides Component::VisitReferences), such as
// the ones template field readers provide, so that clones remap those fields too.
class ReferenceWalkers {
public:
    using Walk = std::function<void(Component&, ReferenceVisitor&)>;
    static void Register(std::type_index type, Walk walk);
    static void Visit(Component& component, ReferenceVisitor& visitor);
};

}  // namespace engine
