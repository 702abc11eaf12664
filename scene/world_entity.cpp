#include "scene/world_entity.h"

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/world_data.h"

void WorldEntity::OnShow(const std::any& userData) {
    EntityLogic::OnShow(userData);
    WorldData* const* data = std::any_cast<WorldData*>(&userData);
    if (data == nullptr || *data == nullptr) {
        throw Loomkit::LoomkitException("World entity needs a WorldData as user data.");
    }
    Data = *data;
    worldId = Data->WorldID;
    CachedTransform()->Position(engine::Vector3::zero());
    CachedTransform()->EulerAngles(engine::Vector3::zero());
}

void WorldEntity::OnHide(bool isShutdown, const std::any& userData) {
    EntityLogic::OnHide(isShutdown, userData);
    ReleaseData();
}

void WorldEntity::OnDestroy() {
    ReleaseData();
    EntityLogic::OnDestroy();
}

void WorldEntity::ReleaseData() {
    if (Data == nullptr) return;
    Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
}
