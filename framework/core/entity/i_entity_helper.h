#pragma once

#include <any>

namespace Loomkit {

class IEntity;
class IEntityGroup;

// Makes and ends the engine objects behind entities.
class IEntityHelper {
public:
    virtual ~IEntityHelper() = default;

    // A new instance of the template.
    virtual void* InstantiateEntity(void* entityAsset) = 0;
    // The entity of an instance placed in its group; nullptr when it cannot be made.
    virtual IEntity* CreateEntity(void* entityInstance, IEntityGroup* entityGroup,
                                  const std::any& userData) = 0;
    virtual void ReleaseEntity(void* entityInstance) = 0;
};

}  // namespace Loomkit
