#pragma once

#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_pool.h"
#include "world/const_class_value.h"
#include "world/transform_struct.h"

// The pooled spawn records handed as user data to the characters and items shown in the
// salon: where the thing appears, plus what kind it is.
class SpawnData : public Loomkit::IReference {
public:
    TransformStruct Transform;

    template <class T>
    static T* Create(const TransformStruct& transform) {
        T* data = Loomkit::ReferencePool::Acquire<T>();
        data->Transform = transform;
        return data;
    }

    void Clear() override { Transform = TransformStruct::Zero(); }
};

// The player's character.
class CharacterData final : public SpawnData {};

// A customer.
class CustomData final : public SpawnData {
public:
    ConstClassValue::CustomerType CustomType = ConstClassValue::CustomerType::WashHair;
    bool IsQuarel = false;

    void Clear() override {
        SpawnData::Clear();
        CustomType = ConstClassValue::CustomerType::WashHair;
        IsQuarel = false;
    }
};

// A staff member.
class HireCharacterData final : public SpawnData {
public:
    ConstClassValue::HireType HireType = ConstClassValue::HireType::Employe;

    void Clear() override {
        SpawnData::Clear();
        HireType = ConstClassValue::HireType::Employe;
    }
};

// A money item of a pile: its value and its slot in the pile.
class MoneyData final : public SpawnData {
public:
    double Money = 0;
    int Space = 0;

    void Clear() override {
        SpawnData::Clear();
        Money = 0;
        Space = 0;
    }
};
