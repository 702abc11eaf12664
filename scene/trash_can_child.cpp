/*
 * Sends a bottle on a jump to the can and ends its life on landing. AddSharmpoo builds one landing
 * callback that plays the effect and hides the bottle's entity, then passes it to the jump or,
 * where no jump is possible, runs it at once. OnShow has to come first, since it fetches the
 * entity component that does the hiding.
 */
#include "scene/trash_can_child.h"

#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/effects/show_effect_component.h"

void TrashCanChild::OnShow(const std::any& userData) {
    ServicePointChild::OnShow(userData);
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
}

void TrashCanChild::AddSharmpoo(LoomkitRuntime::EntityLogic* bottle) {
    if (bottle == nullptr) return;
    bottle->CachedTransform()->SetParent(Root(), true);
    engine::Transform* end =
        Bind() != nullptr && Bind()->RubbishEnd != nullptr ? Bind()->RubbishEnd : Root();
    // The callback may run after the flight, so effect and bottle are held by reference and handle
    // and looked up again on landing.
    engine::ObjectRef<engine::GameObject> effect(Bind() != nullptr ? Bind()->ShowEffet : nullptr);
    LoomkitRuntime::EntityHandle<LoomkitRuntime::EntityLogic> thrown(bottle);
    auto landed = [effect, thrown, entities = m_Entities] {
        if (engine::GameObject* shown = effect.Get();
            shown != nullptr && !ShowEffectComponent::PlayAt(shown)) {
            // When PlayAt reports false, switching the object off and on makes it start afresh
            // even if it was already active.
            shown->SetActive(false);
            shown->SetActive(true);
        }
        if (LoomkitRuntime::EntityLogic* logic = thrown.Get(); logic != nullptr && entities)
            entities->HideEntity(logic);
    };
    auto* jumping = dynamic_cast<ISharmpooItemInterface*>(bottle);
    if (jumping == nullptr || end == nullptr) {
        landed();
        return;
    }
    jumping->JumpToPlace(TransformStruct(*end), IPickUpInterface::Space::World, landed);
}
