/*
 * Empties the scene by walking the shared list of entity group names. A group that does not exist
 * is skipped, and without an entity component the method returns at once, leaving the panel alone
 * too.
 */
#include "app/scene_clearer.h"

#include <string>
#include <vector>

#include "app/entity_group_names.h"
#include "app/lauch.h"
#include "framework/core/entity/i_entity.h"
#include "framework/core/entity/i_entity_group.h"
#include "framework/core/entity/i_entity_manager.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "ui/ui_new_world.h"

void SceneClearer::ClearScene() {
    if (Lauch::Entity == nullptr) return;
    Loomkit::IEntityManager& manager = Lauch::Entity->Manager();
    for (std::string_view name : EntityGroupNames::All) {
        Loomkit::IEntityGroup* group = manager.GetEntityGroup(std::string(name));
        if (group == nullptr) continue;
        // A local copy of the list, so hiding entities cannot disturb the loop that walks it.
        const std::vector<Loomkit::IEntity*> shown = group->GetAllEntities();
        for (Loomkit::IEntity* entity : shown) manager.HideEntity(entity, {});
    }
    if (Lauch::UI != nullptr) Lauch::UI->CloseUIForm<UINewWorld>();
}
