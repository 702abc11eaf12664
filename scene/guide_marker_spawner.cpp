#include "scene/guide_marker_spawner.h"

#include <any>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/type_registry.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/guide_ui_data.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_info.h"

namespace {

std::string AssetNameOf(const std::string& templatePath) {
    const auto slash = templatePath.find_last_of('/');
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}

}  // namespace

void GuideMarkerSpawner::Show(GameEventInfo* gameEvent, IGuideSetInterface* target) {
    if (gameEvent == nullptr || gameEvent->Progress() == GameEventProgress::Finish) return;
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    const std::string& path = WorldSceneHooks::GuideTemplate;
    if (entities == nullptr || path.empty() || !engine::TypeRegistry::IsRegistered(LogicTypeName))
        return;
    engine::GameObject* templateObject = engine::Resources::LoadTemplate(path);
    if (templateObject == nullptr) return;
    GuideUIData* data = GuideUIData::Create(gameEvent, target);
    if (entities->ShowEntityOfType(LogicTypeName, AssetNameOf(path), nullptr, templateObject,
                                   std::any(data)) == nullptr)
        Loomkit::ReferencePool::Release(data);
}
