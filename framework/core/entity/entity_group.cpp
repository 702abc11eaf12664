/*
 * Keeps the shown entities of one group in the order they were added and searches them linearly by
 * id, asset name or pointer.
 */
#include "framework/core/entity/entity_group.h"

#include <algorithm>
#include <utility>

#include "framework/core/entity/i_entity.h"

namespace Loomkit {

EntityGroup::EntityGroup(std::string name, ObjectPool* instancePool)
    : m_Name(std::move(name)), m_InstancePool(instancePool) {}

IEntity* EntityGroup::GetEntity(int entityId) const {
    for (IEntity* entity : m_Entities) {
        if (entity->Id() == entityId) return entity;
    }
    return nullptr;
}

// Several shown entities may share an asset name; the one added earliest is returned.
IEntity* EntityGroup::GetEntity(const std::string& entityAssetName) const {
    for (IEntity* entity : m_Entities) {
        if (entity->EntityAssetName() == entityAssetName) return entity;
    }
    return nullptr;
}

bool EntityGroup::RemoveEntity(IEntity* entity) {
    const auto found = std::find(m_Entities.begin(), m_Entities.end(), entity);
    if (found == m_Entities.end()) return false;
    m_Entities.erase(found);
    return true;
}

void EntityGroup::Update(float elapseSeconds, float realElapseSeconds) {
    // The size and element are read afresh on each pass, so an entity added by an OnUpdate call
    // cannot invalidate the loop and is stepped in the same round.
    for (std::size_t i = 0; i < m_Entities.size(); ++i) {
        m_Entities[i]->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

}  // namespace Loomkit
