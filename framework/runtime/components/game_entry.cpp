#include "framework/runtime/components/game_entry.h"

#include "framework/runtime/components/log.h"
#include "framework/runtime/components/loomkit_component.h"

namespace LoomkitRuntime {

std::list<LoomkitComponent*> GameEntry::s_LoomkitComponents;

namespace {

const Loomkit::Type& ClassOf(const LoomkitComponent& component) {
    return Loomkit::Type::Of(typeid(component));
}

}  // namespace

LoomkitComponent* GameEntry::GetComponent(const Loomkit::Type* type) {
    for (LoomkitComponent* component : s_LoomkitComponents) {
        if (&ClassOf(*component) == type) { return component; }
    }
    return nullptr;
}

void GameEntry::RegisterComponent(LoomkitComponent* component) {
    if (component == nullptr) {
        Log::Error("Loomkit component is invalid.");
        return;
    }
    const Loomkit::Type& type = ClassOf(*component);
    if (GetComponent(&type) != nullptr) {
        Log::Error("Loomkit component type '" + type.FullName() + "' is already exist.");
        return;
    }
    s_LoomkitComponents.push_back(component);
}

void GameEntry::UnregisterComponent(LoomkitComponent* component) {
    s_LoomkitComponents.remove(component);
}

}  // namespace LoomkitRuntime
