/*
 * Turns a template path and a logic name into a shown entity. The short overload fetches the
 * entity component and derives the entity name, then hands over to the long one, which checks its
 * input, loads the template and asks the component to show it.
 */
#include "scene/template_entity.h"

#include "engine/assets/resources.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"

LoomkitRuntime::EntityLogic* TemplateEntity::Show(const std::string& logicTypeName,
                                                  const std::string& templatePath,
                                                  const std::any& userData) {
    return Show(LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>(),
                logicTypeName, AssetNameOf(templatePath), templatePath, userData);
}

LoomkitRuntime::EntityLogic* TemplateEntity::Show(LoomkitRuntime::EntityComponent* entities,
                                                  const std::string& logicTypeName,
                                                  const std::string& entityName,
                                                  const std::string& templatePath,
                                                  const std::any& userData) {
    // A missing entity component is caught here for both overloads, and an unregistered logic is
    // refused before the template is loaded.
    if (entities == nullptr || templatePath.empty() ||
        !engine::TypeRegistry::IsRegistered(logicTypeName))
        return nullptr;
    engine::GameObject* templateObject = engine::Resources::LoadTemplate(templatePath);
    if (templateObject == nullptr) return nullptr;
    return entities->ShowEntityOfType(logicTypeName, entityName, nullptr, templateObject,
                                      userData);
}

std::string TemplateEntity::AssetNameOf(const std::string& templatePath) {
    const auto slash = templatePath.find_last_of('/');
    // In "Templates/Guide/GuideUI" the last slash is at index 15, so the name starts at 16. A path
    // without a slash is returned whole; one ending in a slash gives an empty name.
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}
