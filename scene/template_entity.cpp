#include "scene/template_entity.h"

#include "engine/assets/resources.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"

LoomkitRuntime::EntityLogic* TemplateEntity::Show(const std::string& logicTypeName,
                                                  const std::string& templatePath,
                                                  const std::any& userData) {
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    if (entities == nullptr || templatePath.empty() ||
        !engine::TypeRegistry::IsRegistered(logicTypeName))
        return nullptr;
    engine::GameObject* templateObject = engine::Resources::LoadTemplate(templatePath);
    if (templateObject == nullptr) return nullptr;
    return entities->ShowEntityOfType(logicTypeName, AssetNameOf(templatePath), nullptr,
                                      templateObject, userData);
}

std::string TemplateEntity::AssetNameOf(const std::string& templatePath) {
    const auto slash = templatePath.find_last_of('/');
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}
