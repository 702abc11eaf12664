#pragma once

#include <any>
#include <string>

namespace Loomkit {

class IEntityGroup;

// What the entity manager needs of a shown instance.
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual int Id() const = 0;
    virtual const std::string& EntityAssetName() const = 0;
    // The engine object of the instance.
    virtual void* Handle() const = 0;
    virtual IEntityGroup* EntityGroup() const = 0;

    virtual void OnInit(int entityId, const std::string& entityAssetName, IEntityGroup* entityGroup,
                        bool isNewInstance, const std::any& userData) = 0;
    virtual void OnRecycle() = 0;
    virtual void OnShow(const std::any& userData) = 0;
    virtual void OnHide(bool isShutdown, const std::any& userData) = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

}  // namespace Loomkit
