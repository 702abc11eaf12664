/*
 * Checks how BigNumber turns amounts into short text with a unit, and that its operators work on
 * the amount itself.
 */
#include "framework/core/utility/big_number.h"

#include <gtest/gtest.h>

#include <cmath>

using Loomkit::BigNumber;

TEST(BigNumber, ShowsAmountsWithUnits) {
    // Each factor of 1000 moves to the next unit, and after T come letter pairs. 123456 is divided
    // once to 123.456 and shown with one decimal as 123.5K.
    const struct {
        double num;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1234, "1.23K"},
        {123456, "123.5K"},
        {999999, "1000K"},  // rounded after the unit is chosen
        {2500000, "2.5M"},
        {1e12, "1T"},
        {1e15, "1aa"},
        {1e18, "1ab"},
        {1e15 * std::pow(1000.0, 25), "1az"},
        {1e15 * std::pow(1000.0, 26), "1ba"},
        {0.125, "0.12"},  // ties to even
        {0.135, "0.14"},
        {-5000, "-5000"},  // negative amounts are not scaled
        {1002.5, "1K"},
        {1005, "1K"},  // 1.005 is stored below the tie
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigNumber(c.num).ToString(), c.text) << c.num;
        // Both ways of getting the text must agree on each case.
        EXPECT_EQ(BigNumber(c.num).ToValue(true), c.text) << c.num;
    }
}

TEST(BigNumber, ArithmeticActsOnTheAmount) {
    BigNumber a(1500);
    BigNumber b(500);
    EXPECT_EQ((a + b).num, 2000);
    EXPECT_EQ((a - b).num, 1000);
    EXPECT_EQ((a * b).num, 750000);
    EXPECT_EQ((a / b).num, 3);
}
