/*
 * Runs entities through their life: an instance is spawned from the group's pool or newly made,
 * wrapped in an entity, initialised, listed and shown. Hiding takes the entity off the list and
 * queues it, and the next Update recycles it and hands the instance back to the pool. The pool
 * manager must be set before groups are added, and the entity helper before anything is shown.
 */
#include "framework/core/entity/entity_manager.h"

#include <algorithm>

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

void EntityManager::Update(float elapseSeconds, float realElapseSeconds) {
    // By index: an entity hidden while another is recycled joins the end and is recycled too.
    std::size_t done = 0;
    // The index moves on before RecycleEntity runs, so an entity that throws counts as done. With
    // A, B and C queued and B throwing, done is 2: A and B are erased, and C waits for the next
    // update.
    try {
        while (done < m_RecycleEntities.size()) RecycleEntity(m_RecycleEntities[done++]);
    } catch (...) {
        m_RecycleEntities.erase(m_RecycleEntities.begin(),
                                m_RecycleEntities.begin() + static_cast<std::ptrdiff_t>(done));
        throw;
    }
    m_RecycleEntities.clear();
    // Groups are stepped after the queue is drained, so an entity hidden during this loop stays
    // queued until the next update. Indexing keeps the loop valid if an entity's update adds a
    // group.
    for (std::size_t i = 0; i < m_EntityGroups.size(); ++i) {
        m_EntityGroups[i]->Update(elapseSeconds, realElapseSeconds);
    }
}

void EntityManager::Shutdown() {
    // Queued entities are dropped without their OnRecycle call or an Unspawn.
    m_RecycleEntities.clear();
    m_EntityGroups.clear();
}

int EntityManager::EntityCount() const {
    int count = 0;
    for (const auto& group : m_EntityGroups) count += group->EntityCount();
    return count;
}

void EntityManager::SetObjectPoolManager(IObjectPoolManager* objectPoolManager) {
    if (objectPoolManager == nullptr) { throw LoomkitException("Object pool manager is invalid."); }
    m_ObjectPoolManager = objectPoolManager;
}

void EntityManager::SetEntityHelper(IEntityHelper* entityHelper) {
    if (entityHelper == nullptr) { throw LoomkitException("Entity helper is invalid."); }
    m_IEntityHelper = entityHelper;
}

bool EntityManager::HasEntityGroup(const std::string& entityGroupName) const {
    return FindGroup(entityGroupName) != nullptr;
}

IEntityGroup* EntityManager::GetEntityGroup(const std::string& entityGroupName) const {
    return FindGroup(entityGroupName);
}

std::vector<IEntityGroup*> EntityManager::GetAllEntityGroups() const {
    std::vector<IEntityGroup*> groups;
    groups.reserve(m_EntityGroups.size());
    for (const auto& group : m_EntityGroups) groups.push_back(group.get());
    return groups;
}

// Returns false for a name already in use and leaves the existing group and its pool settings
// unchanged.
bool EntityManager::AddEntityGroup(const std::string& entityGroupName,
                                   float instanceAutoReleaseInterval, int instanceCapacity,
                                   float instanceExpireTime) {
    if (m_ObjectPoolManager == nullptr) {
        throw LoomkitException("You must set Object pool manager");
    }
    if (HasEntityGroup(entityGroupName)) { return false; }
    // The callback reads the helper when it is called, not when the group is added, so the helper
    // may be set or replaced later. It captures this manager, which must therefore still exist
    // whenever the pool calls it.
    ObjectPool* pool = m_ObjectPoolManager->CreateObjectPool(
        "Entity Instance Pool (" + entityGroupName + ")", instanceAutoReleaseInterval,
        instanceCapacity, instanceExpireTime, [this](void* instance) {
            if (m_IEntityHelper != nullptr) m_IEntityHelper->ReleaseEntity(instance);
        });
    m_EntityGroups.push_back(std::make_unique<EntityGroup>(entityGroupName, pool));
    return true;
}

// Ids are issued across all groups from one counter, so the first match is the only one expected.
IEntity* EntityManager::GetEntity(int entityId) const {
    for (const auto& group : m_EntityGroups) {
        if (IEntity* entity = group->GetEntity(entityId)) return entity;
    }
    return nullptr;
}

std::vector<IEntity*> EntityManager::GetAllLoadedEntities() const {
    std::vector<IEntity*> entities;
    for (const auto& group : m_EntityGroups) {
        const auto& shown = group->GetAllEntities();
        entities.insert(entities.end(), shown.begin(), shown.end());
    }
    return entities;
}

IEntity* EntityManager::ShowEntity(const std::string& entityAssetName,
                                   const std::string& entityGroupName, void* entityAsset,
                                   const std::any& userData) {
    EntityGroup& group = RequireShowableGroup(entityGroupName);
    // A pooled instance is looked up by asset name; when one is found, entityAsset is not used at
    // all.
    void* instance = group.InstancePool().Spawn(entityAssetName);
    if (instance != nullptr) {
        return InternalShowEntity(entityAssetName, group, instance, false, userData);
    }
    instance = m_IEntityHelper->InstantiateEntity(entityAsset);
    if (instance == nullptr) {
        throw LoomkitException("Can not instantiate entity in entity helper.");
    }
    // Only a newly made instance is registered, since a spawned one already belongs to the pool.
    // RecycleEntity later makes the matching Unspawn call.
    group.InstancePool().Register(entityAssetName, instance, true);
    return InternalShowEntity(entityAssetName, group, instance, true, userData);
}

IEntity* EntityManager::ShowEntityOnInstance(const std::string& entityAssetName,
                                             const std::string& entityGroupName,
                                             void* entityInstance, const std::any& userData) {
    EntityGroup& group = RequireShowableGroup(entityGroupName);
    if (entityInstance == nullptr) { throw LoomkitException("Entity instance is invalid."); }
    // The caller's instance joins the group's pool under the asset name and from then on follows
    // the same recycling path as one made by the helper.
    group.InstancePool().Register(entityAssetName, entityInstance, true);
    return InternalShowEntity(entityAssetName, group, entityInstance, true, userData);
}

// Gathers the checks shared by both show calls, which afterwards use the helper and the group
// without testing them again.
EntityGroup& EntityManager::RequireShowableGroup(const std::string& entityGroupName) const {
    if (m_ObjectPoolManager == nullptr) {
        throw LoomkitException("You must set Object pool manager");
    }
    if (m_IEntityHelper == nullptr) { throw LoomkitException("You must set Entity helper"); }
    EntityGroup* group = FindGroup(entityGroupName);
    if (group == nullptr) {
        throw LoomkitException("Entity group '" + entityGroupName + "' is not exist.");
    }
    return *group;
}

IEntity* EntityManager::InternalShowEntity(const std::string& entityAssetName, EntityGroup& group,
                                           void* instance, bool isNewInstance,
                                           const std::any& userData) {
    // The id is used up even if creation fails below: when the first show fails after taking 1,
    // the next one gets 2.
    const int entityId = ++m_Serial;
    IEntity* entity = m_IEntityHelper->CreateEntity(instance, &group, userData);
    if (entity == nullptr) { throw LoomkitException("Can not create entity in entity helper."); }
    // OnInit passes the id and group before the entity is listed, because the group's lookups read
    // the entity's own Id().
    entity->OnInit(entityId, entityAssetName, &group, isNewInstance, userData);
    group.AddEntity(entity);
    // Called after listing, so the entity's show logic can already find itself through GetEntity
    // or call HideEntity on itself.
    entity->OnShow(userData);
    return entity;
}

void EntityManager::HideEntity(IEntity* entity, const std::any& userData) {
    if (entity == nullptr) { throw LoomkitException("Entity is invalid."); }
    // The cast gives null both for an entity without a group and for a group of another class;
    // neither can be handled here.
    auto* group = dynamic_cast<EntityGroup*>(entity->EntityGroup());
    if (group == nullptr) { throw LoomkitException("Entity group is invalid."); }
    // Checked before the hide hook, so that a second hide does not run the logic's hide again.
    const auto& shown = group->GetAllEntities();
    if (std::find(shown.begin(), shown.end(), entity) == shown.end()) {
        throw LoomkitException("Entity group '" + group->Name() +
                               "' not exists specified entity '[" + std::to_string(entity->Id()) +
                               "]" + entity->EntityAssetName() + "'.");
    }
    // The hook runs while the entity is still listed. If it throws, the entity stays shown and is
    // not queued.
    entity->OnHide(false, userData);
    group->RemoveEntity(entity);
    // Recycling waits for Update, so the instance does not return to the pool in the middle of the
    // call that hid it.
    m_RecycleEntities.push_back(entity);
}

void EntityManager::RecycleEntity(IEntity* entity) {
    // Runs before Unspawn, since after that the pool may hand the instance to another entity. The
    // group and handle are read afterwards, so OnRecycle must leave both in place; with a null
    // group the instance is not given back.
    entity->OnRecycle();
    auto* group = dynamic_cast<EntityGroup*>(entity->EntityGroup());
    if (group != nullptr) { group->InstancePool().Unspawn(entity->Handle()); }
}

EntityGroup* EntityManager::FindGroup(const std::string& entityGroupName) const {
    for (const auto& group : m_EntityGroups) {
        if (group->Name() == entityGroupName) return group.get();
    }
    return nullptr;
}

}  // namespace Loomkit
