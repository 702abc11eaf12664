#pragma once

#include <string>
#include <vector>

#include "framework/core/pool/object_pool.h"

namespace Loomkit {

// The object pool module: named pools of reusable instances.
class IObjectPoolManager {
public:
    virtual ~IObjectPoolManager() = default;

    virtual int Count() const = 0;
    virtual bool HasObjectPool(const std::string& name) const = 0;
    virtual ObjectPool* GetObjectPool(const std::string& name) const = 0;
    virtual std::vector<ObjectPool*> GetAllObjectPools() const = 0;
    // A name already in use fails.
    virtual ObjectPool* CreateObjectPool(const std::string& name, float autoReleaseInterval,
                                         int capacity, float expireTime,
                                         ObjectPool::ReleaseHandler releaseHandler) = 0;
    virtual bool DestroyObjectPool(const std::string& name) = 0;
    // Releases, in every pool, the free instances beyond capacity or past their expire time.
    virtual void Release() = 0;
    // Releases every free instance of every pool (the low-memory notice).
    virtual void ReleaseAllUnused() = 0;
};

}  // namespace Loomkit
