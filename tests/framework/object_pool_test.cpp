/*
 * Tests an object pool that hands out registered instances by name and releases unused ones on
 * request or after they expire.
 */
#include "framework/core/pool/object_pool.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "framework/core/base/loomkit_exception.h"

namespace {

constexpr float Forever = std::numeric_limits<float>::max();

// With a1 in use the first Spawn skips it and takes a2. Once both are free, a1 wins because it was
// registered first.
TEST(ObjectPoolTest, SpawnsTheFirstFreeInstanceOfTheNameInRegistrationOrder) {
    int a1 = 0, b = 0, a2 = 0;
    Loomkit::ObjectPool pool("P", Forever, std::numeric_limits<int>::max(), Forever, nullptr);
    pool.Register("A", &a1, true);
    pool.Register("B", &b, false);
    pool.Register("A", &a2, false);
    EXPECT_EQ(pool.Spawn("A"), &a2);
    EXPECT_EQ(pool.Spawn("A"), nullptr);
    pool.Unspawn(&a1);
    pool.Unspawn(&a2);
    EXPECT_EQ(pool.Spawn("A"), &a1);
    EXPECT_THROW(pool.Unspawn(&b), Loomkit::LoomkitException) << "b is free already";
}

TEST(ObjectPoolTest, ReleasesEveryUnusedInstanceOnRequestAndExpiredOnesOnItsInterval) {
    int used = 0, free1 = 0, free2 = 0;
    std::vector<void*> released;
    // A check is due after 1 second and an instance expires after 5. After two updates of 3
    // seconds free1 has waited 6 and goes, while free2 has waited 3 and stays. The used instance
    // is never released.
    Loomkit::ObjectPool pool("P", 1, 100, 5, [&released](void* t) { released.push_back(t); });
    pool.Register("A", &used, true);
    pool.Register("A", &free1, false);
    pool.Update(3, 3);
    pool.Register("A", &free2, false);
    pool.Update(3, 3);
    EXPECT_EQ(released, std::vector<void*>{&free1}) << "only free1 passed its expire time";
    pool.ReleaseAllUnused();
    EXPECT_EQ(released, (std::vector<void*>{&free1, &free2}));
    EXPECT_EQ(pool.Count(), 1);
}

}  // namespace
