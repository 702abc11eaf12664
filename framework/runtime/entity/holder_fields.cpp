/*
 * Registers the holder base classes with the type registry, each with its own bases, so that
 * lookups by a base class can find them.
 */
#include "framework/runtime/entity/holder_fields.h"

#include "engine/core/type_registry.h"

namespace LoomkitRuntime {

// HolderFields::Register calls this for every holder class, so the same four registrations run
// many times.
void HolderFields::RegisterBases() {
    using engine::Behaviour;
    using engine::TypeRegistry;
    TypeRegistry::Register<AutoBindBehaviour, Behaviour>("AutoBindBehaviour",
                                                         "LoomkitRuntime::AutoBindBehaviour");
    TypeRegistry::Register<BindMonBehaviour, Behaviour, AutoBindBehaviour>(
        "BindMonBehaviour", "LoomkitRuntime::BindMonBehaviour");
    TypeRegistry::Register<UIBindMonBehaviour, Behaviour, AutoBindBehaviour, BindMonBehaviour>(
        "UIBindMonBehaviour", "LoomkitRuntime::UIBindMonBehaviour");
    TypeRegistry::Register<BaseMonBehaviour, Behaviour, AutoBindBehaviour>(
        "BaseMonBehaviour", "LoomkitRuntime::BaseMonBehaviour");
}

}  // namespace LoomkitRuntime
