#pragma once

#include "framework/runtime/entity/entity_helper_base.h"

namespace LoomkitRuntime {

// Instances are clones of the template; an entity is the instance placed under its group
// node with the Entity marker; releasing an instance destroys it.
class DefaultEntityHelper final : public EntityHelperBase {
public:
    void* InstantiateEntity(void* entityAsset) override;
    Loomkit::IEntity* CreateEntity(void* entityInstance, Loomkit::IEntityGroup* entityGroup,
                                   const std::any& userData) override;
    void ReleaseEntity(void* entityInstance) override;
};

}  // namespace LoomkitRuntime
