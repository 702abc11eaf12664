#pragma once

#include "economy/good_type.h"

// An amount of one kind of good: a price or a payment.
struct GoodStruct {
    GoodType Type = GoodType::None;
    double Count = 0;

    GoodStruct() = default;
    GoodStruct(GoodType type, double count) : Type(type), Count(count) {}
    // An amount of gold.
    explicit GoodStruct(double count) : Type(GoodType::Gold), Count(count) {}

    static const GoodStruct Zero;

    operator double() const { return Count; }

    // Both throw std::invalid_argument when the kinds differ.
    friend GoodStruct operator+(const GoodStruct& a, const GoodStruct& b);
    friend GoodStruct operator-(const GoodStruct& a, const GoodStruct& b);
    friend GoodStruct operator*(const GoodStruct& a, int ratio) {
        return {a.Type, a.Count * ratio};
    }
};
