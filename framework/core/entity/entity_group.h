/*
 * Declares a named group that pairs a list of shown entities with the pool their instances come
 * from. EntityManager adds an entity when showing it and removes it when hiding it; the group
 * itself calls no show or hide hooks.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/entity/i_entity_group.h"
#include "framework/core/pool/object_pool.h"

namespace Loomkit {

class EntityGroup final : public IEntityGroup {
public:
    EntityGroup(std::string name, ObjectPool* instancePool);

    const std::string& Name() const override { return m_Name; }
    int EntityCount() const override { return static_cast<int>(m_Entities.size()); }
    bool HasEntity(int entityId) const override { return GetEntity(entityId) != nullptr; }
    bool HasEntity(const std::string& entityAssetName) const override {
        return GetEntity(entityAssetName) != nullptr;
    }
    IEntity* GetEntity(int entityId) const override;
    IEntity* GetEntity(const std::string& entityAssetName) const override;
    // This refers to the live list, so adding or removing an entity can invalidate iterators held
    // by the caller.
    const std::vector<IEntity*>& GetAllEntities() const override { return m_Entities; }
    ObjectPool& InstancePool() const { return *m_InstancePool; }

    void AddEntity(IEntity* entity) { m_Entities.push_back(entity); }
    bool RemoveEntity(IEntity* entity);
    // Steps the shown entities by position.
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    std::string m_Name;
    // Not owned, and dereferenced by InstancePool without a check, so the constructor needs a
    // valid pool.
    ObjectPool* m_InstancePool;
    std::vector<IEntity*> m_Entities;
};

}  // namespace Loomkit
