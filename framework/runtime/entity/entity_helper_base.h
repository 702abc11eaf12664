#pragma once

#include "engine/core/behaviour.h"
#include "framework/core/entity/i_entity_helper.h"

namespace LoomkitRuntime {

class EntityComponent;

// Base of the entity helpers the entity component can be given.
class EntityHelperBase : public engine::Behaviour, public Loomkit::IEntityHelper {
public:
    // The component whose group nodes receive the instances.
    void Owner(EntityComponent* component) { m_Owner = component; }
    EntityComponent* Owner() const { return m_Owner; }

protected:
    EntityHelperBase() = default;
    EntityHelperBase(const EntityHelperBase& other) = default;

private:
    EntityComponent* m_Owner = nullptr;
};

}  // namespace LoomkitRuntime
