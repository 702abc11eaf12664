#include "scene/world_entity.h"

#include <exception>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "framework/runtime/log.h"

void WorldEntity::OnEnable() {
    engine::Transform* transform = GetGameObject()->GetTransform();
    transform->Position(engine::Vector3::zero());
    transform->EulerAngles(engine::Vector3::zero());
}

WorldEntity* WorldEntity::Show(const std::string& assetName, int worldId) {
    const engine::GameObject* asset = nullptr;
    try {
        asset = engine::Resources::LoadTemplate("Templates/" + assetName);
    } catch (const std::exception& error) {
        LoomkitRuntime::Log::Error("Can not load world template '" + assetName + "': " + error.what());
        return nullptr;
    }
    auto* world = engine::Object::Instantiate(asset);
    auto* entity = world->GetComponent<WorldEntity>();
    if (entity == nullptr) {
        LoomkitRuntime::Log::Error("World template '" + assetName + "' has no WorldEntity.");
        engine::Object::Destroy(world);
        return nullptr;
    }
    world->Name(assetName);
    entity->worldId = worldId;
    return entity;
}

void WorldEntity::Hide() {
    GetGameObject()->SetActive(false);
    engine::Object::Destroy(GetGameObject());
}
