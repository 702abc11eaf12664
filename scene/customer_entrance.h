#pragma once

#include <string>
#include <vector>

#include "world/const_class_value.h"

namespace engine {
class Transform;
}
namespace LoomkitRuntime {
class EntityLogic;
}

// Sends one customer into the salon at a point: a random template of the customer list (the
// VIP list for a VIP customer) shown with the characters' customer logic and a CustomData of
// the kind. nullptr when there is no point, no template or no customer logic registered
// (under CreateCustomerChild::CustomLogicName). A quarrelling customer (isQuarel) goes to the
// quarrel spot instead of queueing.
class CustomerEntrance {
public:
    static LoomkitRuntime::EntityLogic* Show(ConstClassValue::CustomerType type,
                                             const engine::Transform* point,
                                             bool isQuarel = false);
    // The customer templates of the kind, nullptr for a kind no spawner sends.
    static const std::vector<std::string>* TemplatesOf(ConstClassValue::CustomerType type);
};
