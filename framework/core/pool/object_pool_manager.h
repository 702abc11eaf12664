/*
 * Joins the framework's module lifecycle and the pool interface in one class, which is the sole
 * owner of its pools. Update and Shutdown come from the module side, the rest of the pool handling
 * from the interface, and both work on the same vector.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_module.h"
#include "framework/core/pool/i_object_pool_manager.h"

namespace Loomkit {

class ObjectPoolManager final : public LoomkitModule, public IObjectPoolManager {
public:
    int Priority() const override { return 6; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const override { return static_cast<int>(m_ObjectPools.size()); }
    bool HasObjectPool(const std::string& name) const override {
        return GetObjectPool(name) != nullptr;
    }
    ObjectPool* GetObjectPool(const std::string& name) const override;
    std::vector<ObjectPool*> GetAllObjectPools() const override;
    ObjectPool* CreateObjectPool(const std::string& name, float autoReleaseInterval, int capacity,
                                 float expireTime,
                                 ObjectPool::ReleaseHandler releaseHandler) override;
    bool DestroyObjectPool(const std::string& name) override;
    void Release() override;
    void ReleaseAllUnused() override;

private:
    // Holding pools through unique_ptr keeps their addresses fixed when the vector grows, so
    // pointers given to callers last until DestroyObjectPool or Shutdown.
    std::vector<std::unique_ptr<ObjectPool>> m_ObjectPools;  // creation order
};

}  // namespace Loomkit
