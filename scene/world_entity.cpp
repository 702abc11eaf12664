#include "scene/world_entity.h"

#include "engine/core/transform.h"
#include "engine/math/vector3.h"

void WorldEntity::OnShow(const std::any& userData) {
    EntityLogic::OnShow(userData);
    if (const int* id = std::any_cast<int>(&userData)) worldId = *id;
    CachedTransform()->Position(engine::Vector3::zero());
    CachedTransform()->EulerAngles(engine::Vector3::zero());
}
