#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/core/entity/i_entity.h"
#include "framework/core/entity/i_entity_group.h"
#include "framework/core/entity/i_entity_helper.h"
#include "framework/core/pool/i_object_pool_manager.h"

namespace Loomkit {

// The entity module: groups of shown entities, pooled instances, show, hide and recycling.
class IEntityManager {
public:
    virtual ~IEntityManager() = default;

    virtual int EntityCount() const = 0;
    virtual int EntityGroupCount() const = 0;
    virtual void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) = 0;
    virtual void SetEntityHelper(IEntityHelper* entityHelper) = 0;

    virtual bool HasEntityGroup(const std::string& entityGroupName) const = 0;
    virtual IEntityGroup* GetEntityGroup(const std::string& entityGroupName) const = 0;
    virtual std::vector<IEntityGroup*> GetAllEntityGroups() const = 0;
    // False when a group of that name exists.
    virtual bool AddEntityGroup(const std::string& entityGroupName,
                                float instanceAutoReleaseInterval, int instanceCapacity,
                                float instanceExpireTime) = 0;

    virtual bool HasEntity(int entityId) const = 0;
    virtual IEntity* GetEntity(int entityId) const = 0;
    virtual std::vector<IEntity*> GetAllLoadedEntities() const = 0;

    // Shows an entity from a free pooled instance of the asset name, or from a new clone of
    // entityAsset.
    virtual IEntity* ShowEntity(const std::string& entityAssetName,
                                const std::string& entityGroupName, void* entityAsset,
                                const std::any& userData) = 0;
    // Shows an entity on an existing instance, which joins the group's pool.
    virtual IEntity* ShowEntityOnInstance(const std::string& entityAssetName,
                                          const std::string& entityGroupName, void* entityInstance,
                                          const std::any& userData) = 0;
    virtual void HideEntity(IEntity* entity, const std::any& userData) = 0;
};

}  // namespace Loomkit
