#pragma once

#include <any>
#include <string>

namespace LoomkitRuntime {
class EntityComponent;
class EntityLogic;
}

// Shows an entity from a template asset path ("Templates/Guide/GuideUI") with a logic that
// a higher layer registered by name; the entity's asset name is the template's file name.
// nullptr when the logic is not registered or the template is missing: the caller still
// owns its user data then.
class TemplateEntity {
public:
    static LoomkitRuntime::EntityLogic* Show(const std::string& logicTypeName,
                                             const std::string& templatePath,
                                             const std::any& userData);
    // The same through an entity component the caller keeps, under an entity name of its own.
    static LoomkitRuntime::EntityLogic* Show(LoomkitRuntime::EntityComponent* entities,
                                             const std::string& logicTypeName,
                                             const std::string& entityName,
                                             const std::string& templatePath,
                                             const std::any& userData);
    // "Templates/Guide/GuideUI" -> "GuideUI".
    static std::string AssetNameOf(const std::string& templatePath);
};
