/*
 * Connects the guide tip to the world's marker entities. Install sets the collector; each
 * collection appends one reader per shown marker, and a reader looks its marker up again whenever
 * it is called.
 */
#include "ui/scene_guide_markers.h"

#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/guide_ui_entity.h"
#include "ui/guide_tip_markers.h"

void SceneGuideMarkers::Install() { GuideTipMarkers::Collect = &SceneGuideMarkers::Collect; }

void SceneGuideMarkers::Collect(std::vector<GuideTipMarker>& markers) {
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    if (entities == nullptr) return;
    std::vector<GuideUIEntity*> shown;
    entities->GetEntities<GuideUIEntity>(shown);
    for (GuideUIEntity* marker : shown) {
        // The reader captures a handle rather than the raw pointer, because it can be called after
        // the marker has gone; both outputs then become null and it returns false.
        LoomkitRuntime::EntityHandle<GuideUIEntity> handle(marker);
        markers.push_back({[handle](GameEventInfo*& gameEvent, IGuideSetInterface*& target) {
            const GuideUIEntity* logic = handle.Get();
            gameEvent = logic != nullptr ? logic->GameEvent() : nullptr;
            target = logic != nullptr ? logic->GuideTarget() : nullptr;
            return gameEvent != nullptr && target != nullptr;
        }});
    }
}
