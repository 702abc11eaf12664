/*
 * Throws the exception and catches it as std::exception, whose what() must return the message
 * unchanged.
 */
#include "framework/core/base/loomkit_exception.h"

#include <gtest/gtest.h>

TEST(LoomkitException, CarriesItsMessage) {
    try {
        throw Loomkit::LoomkitException("Type name is invalid.");
    } catch (const std::exception& e) { EXPECT_STREQ(e.what(), "Type name is invalid."); }
}
