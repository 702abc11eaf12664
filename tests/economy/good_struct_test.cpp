/*
 * Checks the value type that joins a kind of good with an amount. Sums, differences and products
 * keep the kind, amounts may go below zero, and combining two kinds throws.
 */
#include "economy/good_struct.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(GoodStructTest, ArithmeticKeepsTheKind) {
    struct Case {
        GoodStruct result;
        GoodType type;
        double count;
    };
    const GoodStruct a(GoodType::Diamond, 7.5);
    const GoodStruct b(GoodType::Diamond, 2);
    // A GoodStruct made from a number alone is Gold, so GoodStruct(12) * -1 is -12 Gold.
    const Case cases[] = {
        {a + b, GoodType::Diamond, 9.5},
        {a - b, GoodType::Diamond, 5.5},
        {b - a, GoodType::Diamond, -5.5},
        {a * 3, GoodType::Diamond, 22.5},
        {GoodStruct(12) * -1, GoodType::Gold, -12},
        {GoodStruct::Zero, GoodType::None, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.Type, c.type);
        EXPECT_DOUBLE_EQ(c.result.Count, c.count);
    }
    // The implicit conversion to double keeps the amount and drops the kind.
    const double asNumber = GoodStruct(GoodType::Exp, 4.25);
    EXPECT_DOUBLE_EQ(asNumber, 4.25);
}

TEST(GoodStructTest, MixingKindsIsRefusedWithTheKindNames) {
    const GoodStruct gold(5);
    const GoodStruct diamond(GoodType::Diamond, 5);
    // Returns the exception text, or "no error" if nothing was thrown, so that a missing refusal
    // shows up as a readable mismatch.
    const auto messageOf = [](auto operation) {
        try {
            operation();
        } catch (const std::invalid_argument& e) { return std::string(e.what()); }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([&] { (void)(gold + diamond); }),
              "GoodType:Gold!=GoodType:Diamond cant add");
    // The left operand is named first, and a refused subtraction has no "cant add" at its end.
    EXPECT_EQ(messageOf([&] { (void)(diamond - gold); }), "GoodType:Diamond!=GoodType:Gold");
}

}  // namespace
