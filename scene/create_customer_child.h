#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/core/base/module_ref.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "scene/world_bind.h"
#include "world/const_class_value.h"

class CreateCustomerData;
class GameEventInfo;
class TimeKeepData;
class WorldEntity;
namespace Loomkit {
class IEntityGroup;
}
namespace LoomkitRuntime {
class EntityComponent;
}

// Sends customers of one kind into the salon once the guide event that opens that kind has
// finished, one every CreateInterTime seconds while fewer than its maximum are about.
class CreateCustomerChild final : public LoomkitRuntime::EntityChildViewBindBehaviour<WorldBind> {
public:
    // The customers' entity logic, registered by name by the characters layer; its entity
    // group has the same name.
    static inline std::string CustomLogicName = "CustomEntity";

    CreateCustomerData* Data = nullptr;
    TimeKeepData* timeKeepData = nullptr;
    // Spawning is allowed.
    bool guideIsFinish = false;

    // User data: the CreateCustomerData, returned to the pool when cleared.
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

    // How many of its customers may be in the salon now.
    int GetCustomMaxCount() const;
    // How many of its customers count against that maximum: washing customers standing in the
    // washing queue; VIP and mask customers of the kind that are not leaving.
    int GetCustomCount() const;
    // The guide event that opens this spawner's kind.
    const char* OpeningGameEventName() const;

    // Debug: one VIP customer at once, unless one is already in the salon.
    void GM_AddVipCustom();

private:
    void WatchOpeningEvent();
    Loomkit::IEntityGroup* CustomerGroup() const;
    int CountShownCustomers(ConstClassValue::CustomerType type) const;
    void SpawnCustomer(ConstClassValue::CustomerType type);

    WorldEntity* m_World = nullptr;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
    mutable Loomkit::ModuleRef<Loomkit::IEntityGroup> m_CustomerGroup;
    // The missing customer logic is reported once per show.
    bool m_ReportedMissingLogic = false;
};
