/*
 * Keeps the named pools in a vector in creation order and passes per-frame updates and release
 * requests on to each. Lookup is a linear search by name, and CreateObjectPool refuses a
 * duplicate, so a name leads to at most one pool. Callers get plain pointers while the manager
 * keeps ownership.
 */
#include "framework/core/pool/object_pool_manager.h"

#include <utility>

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Indexing tolerates a release handler that creates a pool during this loop: the vector may
    // reallocate, and the new pool is updated in the same pass.
    for (std::size_t i = 0; i < m_ObjectPools.size(); ++i) {
        m_ObjectPools[i]->Update(elapseSeconds, realElapseSeconds);
    }
}

// Instances are forgotten without their release handlers being called, and pool pointers handed
// out earlier become invalid.
void ObjectPoolManager::Shutdown() {
    for (const auto& pool : m_ObjectPools) pool->Shutdown();
    m_ObjectPools.clear();
}

ObjectPool* ObjectPoolManager::GetObjectPool(const std::string& name) const {
    for (const auto& pool : m_ObjectPools) {
        if (pool->Name() == name) return pool.get();
    }
    return nullptr;
}

std::vector<ObjectPool*> ObjectPoolManager::GetAllObjectPools() const {
    std::vector<ObjectPool*> pools;
    pools.reserve(m_ObjectPools.size());
    for (const auto& pool : m_ObjectPools) pools.push_back(pool.get());
    return pools;
}

ObjectPool* ObjectPoolManager::CreateObjectPool(const std::string& name, float autoReleaseInterval,
                                                int capacity, float expireTime,
                                                ObjectPool::ReleaseHandler releaseHandler) {
    if (HasObjectPool(name)) {
        throw LoomkitException("Already exist object pool '" + name + "'.");
    }
    // A negative capacity or expire time throws in the constructor, before anything is added.
    m_ObjectPools.push_back(std::make_unique<ObjectPool>(name, autoReleaseInterval, capacity,
                                                         expireTime, std::move(releaseHandler)));
    return m_ObjectPools.back().get();
}

bool ObjectPoolManager::DestroyObjectPool(const std::string& name) {
    for (auto it = m_ObjectPools.begin(); it != m_ObjectPools.end(); ++it) {
        if ((*it)->Name() == name) {
            (*it)->Shutdown();
            // Erasing invalidates the iterator, so the method must return here.
            m_ObjectPools.erase(it);
            return true;
        }
    }
    return false;
}

void ObjectPoolManager::Release() {
    for (const auto& pool : m_ObjectPools) pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
    for (const auto& pool : m_ObjectPools) pool->ReleaseAllUnused();
}

}  // namespace Loomkit
