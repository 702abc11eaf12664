#pragma once

#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_pool.h"

// What a money pile is shown with: the most one item may hold and the money laid out at once.
class MoneyKuangData final : public Loomkit::IReference {
public:
    double OneMoneyValue = 10.0;
    double InitialCapital = 0.0;

    static MoneyKuangData* Create(double oneMoneyValue, double initialCapital) {
        auto* data = Loomkit::ReferencePool::Acquire<MoneyKuangData>();
        data->OneMoneyValue = oneMoneyValue;
        data->InitialCapital = initialCapital;
        return data;
    }

    void Clear() override {
        OneMoneyValue = 10.0;
        InitialCapital = 0.0;
    }
};
