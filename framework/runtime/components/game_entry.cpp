/*
 * Keeps a non-owning list of live components, one per exact class, and a version number that goes
 * up with list changes. The typed GetComponent in the header caches its result against that
 * version, so code that changes the list must also raise the version or callers keep a stale
 * pointer.
 */
#include "framework/runtime/components/game_entry.h"

#include "framework/runtime/components/log.h"
#include "framework/runtime/components/loomkit_component.h"

namespace LoomkitRuntime {

std::list<GameEntry::Registered> GameEntry::s_LoomkitComponents;
std::uint64_t GameEntry::s_Version = 1;

namespace {

// typeid on a reference yields the most derived class, which holds only once construction has
// finished; hence registration from Awake.
const Loomkit::Type& ClassOf(const LoomkitComponent& component) {
    return Loomkit::Type::Of(typeid(component));
}

}  // namespace

LoomkitComponent* GameEntry::GetComponent(const Loomkit::Type* type) {
    for (const Registered& registered : s_LoomkitComponents) {
        if (registered.type == type) { return registered.component; }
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
    s_LoomkitComponents.push_back({component, &type});
    ++s_Version;
}

void GameEntry::UnregisterComponent(LoomkitComponent* component) {
    // Matches by address without touching the component, so this also works from its destructor. A
    // second call removes nothing but still raises the version, costing one fresh lookup per
    // cached class.
    s_LoomkitComponents.remove_if(
        [component](const Registered& registered) { return registered.component == component; });
    ++s_Version;
}

}  // namespace LoomkitRuntime
