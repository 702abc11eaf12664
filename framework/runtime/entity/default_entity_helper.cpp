/*
 * Supplies the entity manager's instance operations on top of engine game objects. The manager
 * handles assets and instances as void pointers; the casts here are unchecked, so those pointers
 * must really be game objects.
 */
#include "framework/runtime/entity/default_entity_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/core/entity/i_entity_group.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_component.h"

namespace LoomkitRuntime {

void* DefaultEntityHelper::InstantiateEntity(void* entityAsset) {
    const auto* asset = static_cast<const engine::GameObject*>(entityAsset);
    if (asset == nullptr) {
        Log::Error("Entity asset is invalid.");
        return nullptr;
    }
    return engine::Object::Instantiate(asset);
}

Loomkit::IEntity* DefaultEntityHelper::CreateEntity(void* entityInstance,
                                                    Loomkit::IEntityGroup* entityGroup,
                                                    const std::any& /*userData*/) {
    auto* instance = static_cast<engine::GameObject*>(entityInstance);
    if (instance == nullptr) {
        Log::Error("Entity instance is invalid.");
        return nullptr;
    }
    // The node is null without an owner or group, or when the owner has no node for that name; the
    // instance then keeps its current parent.
    engine::Transform* groupNode = Owner() != nullptr && entityGroup != nullptr
                                       ? Owner()->GetEntityGroupParent(entityGroup->Name())
                                       : nullptr;
    if (groupNode != nullptr) instance->GetTransform()->SetParent(groupNode);
    // A reused instance already carries its Entity, and with it the logic attached earlier, which
    // is what lets AttachLogic skip a second OnInit.
    auto* entity = instance->GetOrAddComponent<Entity>();
    entity->GroupNode(groupNode);
    return entity;
}

void DefaultEntityHelper::ReleaseEntity(void* entityInstance) {
    engine::Object::Destroy(static_cast<engine::GameObject*>(entityInstance));
}

}  // namespace LoomkitRuntime
