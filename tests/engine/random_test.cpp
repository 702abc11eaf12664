/*
 * Checks the bounds of the integer and float ranges by drawing many values, and that a seed fixes
 * the sequence.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(Random, IntegerRangeExcludesUpperBoundAndFloatRangeIncludesBoth) {
    // A fixed seed makes the draws, and so the outcome, the same on each run.
    Random::InitState(1);
    struct Case {
        int min, max;
        std::set<int> values;
    } cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 5, {5}},
        {3, 0, {1, 2, 3}},  // reversed: the lower bound is the excluded one
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // With at most three possible values, 2000 draws practically cannot miss one.
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(c.values, seen) << c.min << ".." << c.max;
    }
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(-1.0f, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_GE(lowest, -1.0f);
    EXPECT_LE(highest, 1.0f);
    // About 0.5 percent of even draws fall below -0.99, some 100 of the 20000.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(2.5f, Random::Range(2.5f, 2.5f));
}

TEST(Random, SameSeedSameSequence) {
    auto draw = [](int seed) {
        Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 16; ++i) values.push_back(Random::Range(0, 1000000));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

}  // namespace
}  // namespace engine
