/*
 * Checks that Pop and Shift remove and return the last and first element of a vector in place,
 * that UnShift inserts at the front, and that an empty list yields a default value such as
 * nullptr.
 */
#include "framework/core/utility/utility_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Loomkit::UtilityExtension;

TEST(UtilityExtension, PopShiftUnShift) {
    std::vector<std::string> list = {"a", "b", "c"};
    EXPECT_EQ(UtilityExtension::Pop(list), "c");
    EXPECT_EQ(UtilityExtension::Shift(list), "a");
    UtilityExtension::UnShift(list, "z");
    EXPECT_EQ(list, (std::vector<std::string>{"z", "b"}));
}

TEST(UtilityExtension, EmptyListGivesDefaultAndStaysEmpty) {
    std::vector<int*> pointers;
    EXPECT_EQ(UtilityExtension::Pop(pointers), nullptr);
    EXPECT_EQ(UtilityExtension::Shift(pointers), nullptr);
    EXPECT_TRUE(pointers.empty());
}
