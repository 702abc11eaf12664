#pragma once

#include <string>
#include <vector>

namespace Loomkit {

class IEntity;

// A group of entities of one logic class, with its pool of hidden instances.
class IEntityGroup {
public:
    virtual ~IEntityGroup() = default;

    virtual const std::string& Name() const = 0;
    virtual int EntityCount() const = 0;
    virtual bool HasEntity(int entityId) const = 0;
    virtual bool HasEntity(const std::string& entityAssetName) const = 0;
    virtual IEntity* GetEntity(int entityId) const = 0;
    virtual IEntity* GetEntity(const std::string& entityAssetName) const = 0;
    // The shown entities in show order.
    virtual const std::vector<IEntity*>& GetAllEntities() const = 0;
};

}  // namespace Loomkit
