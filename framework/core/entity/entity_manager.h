/*
 * Declares the module that shows, hides and steps entities by group. Showing yields an entity at
 * once, whereas hiding only queues it, so the instance returns to its pool on a later Update. The
 * groups live here, while the pool manager and the helper are supplied from outside through
 * setters that reject null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_module.h"
#include "framework/core/entity/entity_group.h"
#include "framework/core/entity/i_entity_manager.h"

namespace Loomkit {

class EntityManager final : public LoomkitModule, public IEntityManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Forgets groups and queued entities; the scene owns the instances.
    void Shutdown() override;

    // Counts shown entities only; hidden ones that still wait to be recycled are left out.
    int EntityCount() const override;
    int EntityGroupCount() const override { return static_cast<int>(m_EntityGroups.size()); }
    void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) override;
    void SetEntityHelper(IEntityHelper* entityHelper) override;

    bool HasEntityGroup(const std::string& entityGroupName) const override;
    IEntityGroup* GetEntityGroup(const std::string& entityGroupName) const override;
    std::vector<IEntityGroup*> GetAllEntityGroups() const override;
    bool AddEntityGroup(const std::string& entityGroupName, float instanceAutoReleaseInterval,
                        int instanceCapacity, float instanceExpireTime) override;

    bool HasEntity(int entityId) const override { return GetEntity(entityId) != nullptr; }
    IEntity* GetEntity(int entityId) const override;
    // Returns a copy, so a caller may hide entities while walking the result.
    std::vector<IEntity*> GetAllLoadedEntities() const override;

    IEntity* ShowEntity(const std::string& entityAssetName, const std::string& entityGroupName,
                        void* entityAsset, const std::any& userData) override;
    IEntity* ShowEntityOnInstance(const std::string& entityAssetName,
                                  const std::string& entityGroupName, void* entityInstance,
                                  const std::any& userData) override;
    void HideEntity(IEntity* entity, const std::any& userData) override;

    // The last issued entity id (0 before the first show).
    int Serial() const { return m_Serial; }

private:
    EntityGroup* FindGroup(const std::string& entityGroupName) const;
    EntityGroup& RequireShowableGroup(const std::string& entityGroupName) const;
    // The flag is false only for an instance spawned from the pool and is passed on to the
    // entity's OnInit.
    IEntity* InternalShowEntity(const std::string& entityAssetName, EntityGroup& group,
                                void* instance, bool isNewInstance, const std::any& userData);
    void RecycleEntity(IEntity* entity);

    // Held by pointer so that a group keeps its address when the vector grows; entities and
    // callers keep plain pointers to it.
    std::vector<std::unique_ptr<EntityGroup>> m_EntityGroups;  // creation order
    // Hidden entities waiting for the next update, oldest first; the list keeps its room.
    std::vector<IEntity*> m_RecycleEntities;
    // Not owned; needed by AddEntityGroup and checked again by the show calls.
    IObjectPoolManager* m_ObjectPoolManager = nullptr;
    // Not owned; a group can be added without it, but showing an entity throws until it is set.
    IEntityHelper* m_IEntityHelper = nullptr;
    // Shutdown does not reset it, so ids issued after a shutdown do not repeat earlier ones.
    int m_Serial = 0;
};

}  // namespace Loomkit
