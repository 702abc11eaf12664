/*
 * Checks how a pooled, observable value notifies its callbacks: which assignments count as a
 * change, in what order callbacks run, and what happens when registrations are dropped, outlive
 * their property or change the list during a notification. Each test takes a property from the
 * reference pool with Create and hands it back with Release, after which a later Create may return
 * the same object. The callbacks record into locals of the test, captured by reference, and the
 * fixture empties the pool after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/data/bindable_property.h"
#include "framework/core/pool/reference_pool.h"

namespace {

using Loomkit::BindableProperty;

class BindablePropertyTest : public ::testing::Test {
protected:
    void TearDown() override { Loomkit::ReferencePool::ClearAll(); }
};

}  // namespace

TEST_F(BindablePropertyTest, NotifiesChangesInRegistrationOrderOnly) {
    auto* property = BindableProperty<int>::Create(1);
    std::vector<std::string> calls;
    property->Register([&](const int& v) { calls.push_back("a" + std::to_string(v)); });
    property->Register([&](const int& v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(calls.empty());

    // Assigning the value already held is no change. Of these three assignments only 1 -> 2
    // notifies, once per callback, which gives a2 and then b2.
    property->Value(1);
    property->Value(2);
    property->Value(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_EQ(static_cast<int>(*property), 2);
    Loomkit::ReferencePool::Release(property);
}

TEST_F(BindablePropertyTest, FloatingPointNotANumberCountsAsUnchanged) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double from, to;
        int notifications;
    };
    // A NaN never equals itself under ==, so nan -> nan stays silent only if the comparison treats
    // it specially. The two zeros do compare equal, so 0.0 -> -0.0 is silent as well.
    const Case cases[] = {
        {nan, nan, 0}, {1.0, nan, 1}, {nan, 1.0, 1}, {0.5, 0.5, 0}, {0.0, -0.0, 0}};
    for (const Case& c : cases) {
        auto* property = BindableProperty<double>::Create(c.from);
        int notifications = 0;
        property->Register([&](const double&) { ++notifications; });
        property->Value(c.to);
        EXPECT_EQ(notifications, c.notifications) << c.from << " -> " << c.to;
        Loomkit::ReferencePool::Release(property);
    }
}

TEST_F(BindablePropertyTest, RegistrationRemovesExactlyItsOwnCallbackOnce) {
    auto* property = BindableProperty<int>::Create(0);
    std::vector<int> calls;
    property->Register([&](const int&) { calls.push_back(1); });
    auto second = property->Register([&](const int&) { calls.push_back(2); });
    property->Register([&](const int&) { calls.push_back(3); });

    second->UnRegister();
    // A repeated call on the same handle must not take a neighbour with it: callbacks 1 and 3
    // remain, in their old order.
    second->UnRegister();
    EXPECT_EQ(property->CallbackCount(), 2);
    property->Value(5);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    Loomkit::ReferencePool::Release(property);
}

TEST_F(BindablePropertyTest, StaleRegistrationLeavesTheNextOwnerAlone) {
    auto* property = BindableProperty<int>::Create(0);
    auto stale = property->Register([](const int&) {});
    Loomkit::ReferencePool::Release(property);

    auto* reused = BindableProperty<int>::Create(0);
    // The rest of the test needs the pool to hand out the same object again, so that the stale
    // handle refers to a property that now has another owner.
    ASSERT_EQ(reused, property);
    int calls = 0;
    reused->Register([&](const int&) { ++calls; });
    stale->UnRegister();
    reused->Value(1);
    EXPECT_EQ(calls, 1);
    Loomkit::ReferencePool::Release(reused);
    Loomkit::ReferencePool::ClearAll();
    stale->UnRegister();  // the property is gone: nothing happens
}

TEST_F(BindablePropertyTest, ReleaseDropsCallbacksAndKeepsValue) {
    auto* property = BindableProperty<std::string>::Create("kept");
    property->Register([](const std::string&) { FAIL(); });
    // Clear is called directly, so the count and the value can still be read before the object
    // goes back to the pool. The assignment below would run the failing callback if it had
    // survived.
    property->Clear();
    EXPECT_EQ(property->CallbackCount(), 0);
    EXPECT_EQ(property->Value(), "kept");
    property->Value("changed");
    Loomkit::ReferencePool::Release(property);
}

TEST_F(BindablePropertyTest, CallbacksMayChangeTheListWhileNotified) {
    auto* property = BindableProperty<int>::Create(0);
    std::vector<std::string> calls;
    // The handles are declared before the callbacks because the first callback uses its own
    // handle, which exists only once Register has returned.
    std::shared_ptr<Loomkit::IUnRegister> self;
    std::shared_ptr<Loomkit::IUnRegister> later;
    self = property->Register([&](const int&) {
        calls.push_back("self");
        // Changes made here act on the running notification: "later" is removed before its turn
        // and is skipped, while "added" has to wait for the next change. Value 1 therefore records
        // only "self", and value 2 only "added".
        self->UnRegister();
        later->UnRegister();
        property->Register([&](const int&) { calls.push_back("added"); });
    });
    later = property->Register([&](const int&) { calls.push_back("later"); });

    property->Value(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    property->Value(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
    Loomkit::ReferencePool::Release(property);
}

TEST_F(BindablePropertyTest, AssignmentInsideACallbackReentersTheSetter) {
    auto* property = BindableProperty<int>::Create(0);
    std::vector<int> seen;
    property->Register([&](const int& v) {
        seen.push_back(v);
        // The nested assignment notifies at once with 10, and since 10 > 10 is false the recursion
        // ends there. The list reads 50, 10.
        if (v > 10) property->Value(10);
    });
    property->Value(50);
    EXPECT_EQ(seen, (std::vector<int>{50, 10}));
    EXPECT_EQ(property->Value(), 10);
    Loomkit::ReferencePool::Release(property);
}
