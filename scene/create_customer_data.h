#pragma once

#include "framework/core/pool/i_reference.h"
#include "world/const_class_value.h"

// User data of a customer spawner: the kind it sends in and the seconds between two.
class CreateCustomerData final : public Loomkit::IReference {
public:
    ConstClassValue::CustomerType CustomerType = ConstClassValue::CustomerType::WashHair;
    float CreateInterTime = 0.f;

    static CreateCustomerData* Create(ConstClassValue::CustomerType type, float interTime);
    void Clear() override {
        CustomerType = ConstClassValue::CustomerType::WashHair;
        CreateInterTime = 0.f;
    }
};
