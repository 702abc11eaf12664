#pragma once

#include "framework/core/pool/i_object_pool_manager.h"
#include "framework/runtime/components/loomkit_component.h"

namespace LoomkitRuntime {

// The scene side of the object pool module.
class ObjectPoolComponent final : public LoomkitComponent {
public:
    void Awake() override;

    int Count() const { return Manager().Count(); }
    Loomkit::IObjectPoolManager& Manager() const;
    void Release() { Manager().Release(); }
    void ReleaseAllUnused() { Manager().ReleaseAllUnused(); }

private:
    Loomkit::IObjectPoolManager* m_ObjectPoolManager = nullptr;
};

}  // namespace LoomkitRuntime
