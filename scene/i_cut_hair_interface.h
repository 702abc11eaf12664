#pragma once

#include <string>

#include "framework/core/data/bindable_property.h"
#include "world/const_class_value.h"
#include "world/transform_struct.h"

namespace LoomkitRuntime {
class EntityLogic;
}

// A work station as its customer sees it: reserve it, walk to its stands, sit down, get up.
class ICutHairInterface {
public:
    virtual ~ICutHairInterface() = default;

    virtual Loomkit::BindableProperty<ConstClassValue::ModuleWorkType>& WorkType() = 0;
    // Reserves the station for the customer (an entity implementing ICustomerInterface).
    virtual void AddCustomer(LoomkitRuntime::EntityLogic* customer) = 0;
    // "endPos" the stand itself, "sit"/"lie" its seat point, "dance"/"washSit" its second.
    virtual TransformStruct GetCustomerStand(const std::string& standType) = 0;
    // The customer is in place: the station waits for a worker.
    virtual void CustomArrive() = 0;
    // The customer got up: the station is free (or blocked by its own needs).
    virtual void CustomLeave() = 0;
};
