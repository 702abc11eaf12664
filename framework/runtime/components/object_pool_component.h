#pragma once

#include "framework/core/base/module_ref.h"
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
    // Reads as none once the framework has shut its modules down.
    Loomkit::ModuleRef<Loomkit::IObjectPoolManager> m_ObjectPoolManager;
};

}  // namespace LoomkitRuntime
