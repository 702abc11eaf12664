/*
 * Wraps an unfinished event and its target in pooled data and shows the guide marker entity with
 * it.
 */
#include "scene/guide_marker_spawner.h"

#include <any>

#include "framework/core/pool/reference_pool.h"
#include "scene/guide_ui_data.h"
#include "scene/template_entity.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_info.h"

void GuideMarkerSpawner::Show(GameEventInfo* gameEvent, IGuideSetInterface* target) {
    if (gameEvent == nullptr || gameEvent->Progress() == GameEventProgress::Finish) return;
    GuideUIData* data = GuideUIData::Create(gameEvent, target);
    // When no entity is shown, nobody else holds the data, so it goes back to the pool.
    if (TemplateEntity::Show(LogicTypeName, WorldSceneHooks::GuideTemplate, std::any(data)) ==
        nullptr)
        Loomkit::ReferencePool::Release(data);
}
