/*
 * Takes a spawner's settings from the reference pool and fills both fields, so the receiver must
 * release them there.
 */
#include "scene/create_customer_data.h"

#include "framework/core/pool/reference_pool.h"

CreateCustomerData* CreateCustomerData::Create(ConstClassValue::CustomerType type,
                                               float interTime) {
    auto* data = Loomkit::ReferencePool::Acquire<CreateCustomerData>();
    data->CustomerType = type;
    data->CreateInterTime = interTime;
    return data;
}
