/*
 * Pairs a queue type with a borrowed pointer to its places in one poolable object.
 */
#pragma once

#include "framework/core/pool/i_reference.h"
#include "world/const_class_value.h"

class RandomPointComponent;

// User data of a queue: its kind and its places.
class LineUpData final : public Loomkit::IReference {
public:
    ConstClassValue::LineUpType LineUpType = ConstClassValue::LineUpType::None;
    RandomPointComponent* LineupHire = nullptr;

    static LineUpData* Create(ConstClassValue::LineUpType type, RandomPointComponent* places);
    // Drops the pointer without deleting what it points to, since this object does not own the
    // places.
    void Clear() override {
        LineUpType = ConstClassValue::LineUpType::None;
        LineupHire = nullptr;
    }
};
