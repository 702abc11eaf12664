/*
 * Lets a visitor reach a component's references through its own VisitReferences and then through a
 * walk registered for its type; registering a type again replaces its walk.
 */
#include "engine/core/reference_walkers.h"

#include "engine/core/component.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, ReferenceWalkers::Walk>& Walks() {
    static std::unordered_map<std::type_index, ReferenceWalkers::Walk> walks;
    return walks;
}

}  // namespace

void ReferenceWalkers::Register(std::type_index type, Walk walk) {
    Walks().insert_or_assign(type, std::move(walk));
}

void ReferenceWalkers::Visit(Component& component, ReferenceVisitor& visitor) {
    component.VisitReferences(visitor);
    const auto& walks = Walks();
    if (walks.empty()) return;
    // Looks up the exact runtime type, so a walk registered for a base class is not applied to
    // derived ones.
    auto found = walks.find(std::type_index(typeid(component)));
    if (found != walks.end()) found->second(component, visitor);
}

}  // namespace engine
