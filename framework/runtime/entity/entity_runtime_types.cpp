/*
 * Makes the entity side's component classes known to the engine's registries, so that they can be
 * found by name. Each call lists the class first and then the bases it can be looked up by.
 * Classes with a ReadFields function go through TemplateFields, the others straight to
 * TypeRegistry.
 */
#include "framework/runtime/entity/entity_runtime_types.h"

#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/components/object_pool_component.h"
#include "framework/runtime/entity/default_entity_helper.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/ui/auto_add_listener_button.h"

namespace LoomkitRuntime {

void EntityRuntimeTypes::Register() {
    using engine::Behaviour;
    using engine::TypeRegistry;
    // Makes repeated calls harmless: once this name is registered, the whole block is skipped.
    if (TypeRegistry::IsRegistered("LoomkitRuntime::EntityComponent")) return;
    TypeRegistry::Register<LoomkitComponent, Behaviour>("LoomkitComponent",
                                                        "LoomkitRuntime::LoomkitComponent");
    engine::TemplateFields::Register<EntityComponent, Behaviour, LoomkitComponent>(
        "EntityComponent", &EntityComponent::ReadFields, "LoomkitRuntime::EntityComponent");
    TypeRegistry::Register<ObjectPoolComponent, Behaviour, LoomkitComponent>(
        "ObjectPoolComponent", "LoomkitRuntime::ObjectPoolComponent");
    TypeRegistry::Register<Entity, Behaviour>("Entity", "LoomkitRuntime::Entity");
    engine::TemplateFields::Register<AutoAddListenerButton, Behaviour>(
        "AutoAddListenerButton", &AutoAddListenerButton::ReadFields,
        "LoomkitRuntime::AutoAddListenerButton");
    TypeRegistry::Register<EntityHelperBase, Behaviour>("EntityHelperBase",
                                                        "LoomkitRuntime::EntityHelperBase");
    // The full name has to stay equal to the default of EntityComponent::m_EntityHelperTypeName,
    // which refers to this class by text.
    TypeRegistry::Register<DefaultEntityHelper, Behaviour, EntityHelperBase>(
        "DefaultEntityHelper", "LoomkitRuntime::DefaultEntityHelper");
}

}  // namespace LoomkitRuntime
