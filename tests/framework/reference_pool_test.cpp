/*
 * Tests a static pool that keeps released objects per class and hands them out again. Acquire
 * takes a free object or makes one, Release clears it and puts it back, and counters record each
 * operation. The tests cover reuse order, the counters, refused types and references, and use from
 * several threads. The fixture empties the pool after each test, because counts and free objects
 * would otherwise carry over.
 */
#include "framework/core/pool/reference_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/core/base/loomkit_exception.h"

namespace {

// Clear resets the value, so a value other than 0 after Acquire shows that an object came back
// uncleared.
struct PooledItem : Loomkit::IReference {
    int value = 0;
    void Clear() override { value = 0; }
};

// A second class, used to show that counts are kept per class.
struct OtherItem : Loomkit::IReference {
    void Clear() override {}
};

// Reserved for one test, where a Release must be the pool's first contact with the class.
// Acquiring it anywhere before that would spoil the case.
struct ReleasedFirstItem : Loomkit::IReference {
    void Clear() override {}
};

struct AbstractItem : Loomkit::IReference {
    virtual void Work() = 0;
};

// A concrete class that does not derive from IReference, so it passes the abstract check and fails
// the next one.
struct NotAnItem {};

class ReferencePoolTest : public ::testing::Test {
protected:
    void TearDown() override {
        Loomkit::ReferencePool::EnableStrictCheck(false);
        Loomkit::ReferencePool::ClearAll();
    }
};

// The result points into the given vector and is valid only as long as that vector is. It is null
// when the pool has no entry for the type.
const Loomkit::ReferencePoolInfo* InfoOf(const std::vector<Loomkit::ReferencePoolInfo>& infos,
                                         const Loomkit::Type& type) {
    for (const auto& info : infos) {
        if (info.Type() == &type) { return &info; }
    }
    return nullptr;
}

std::string PoolThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const Loomkit::LoomkitException& e) { return e.what(); }
    return "<no exception>";
}

}  // namespace

using Loomkit::ReferencePool;

// Free objects form a queue: first was released before second, so it comes out first.
TEST_F(ReferencePoolTest, ReusesReleasedObjectsOldestFirstAndClearsThem) {
    PooledItem* first = ReferencePool::Acquire<PooledItem>();
    PooledItem* second = ReferencePool::Acquire<PooledItem>();
    first->value = 7;
    ReferencePool::Release(first);
    ReferencePool::Release(second);

    PooledItem* again = ReferencePool::Acquire<PooledItem>();
    EXPECT_EQ(again, first);
    // The 7 written before the release is gone.
    EXPECT_EQ(again->value, 0);
    EXPECT_EQ(ReferencePool::Acquire<PooledItem>(), second);
    ReferencePool::Release(again);
    ReferencePool::Release(second);
}

// Three objects are added, one is taken (2 free), one free one is removed (1 free) and the taken
// one returns (2 free). The add count stays at 3 because Acquire found a free object and made
// none.
TEST_F(ReferencePoolTest, CountsEveryOperationPerClass) {
    ReferencePool::Add<PooledItem>(3);
    PooledItem* item = ReferencePool::Acquire<PooledItem>();
    ReferencePool::Remove<PooledItem>(1);
    ReferencePool::Release(item);
    OtherItem* other = ReferencePool::Acquire<OtherItem>();

    const auto infos = ReferencePool::GetAllReferencePoolInfos();
    ASSERT_EQ(ReferencePool::Count(), 2);
    const auto* info = InfoOf(infos, Loomkit::Type::Of<PooledItem>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->UnusedReferenceCount(), 2);
    EXPECT_EQ(info->UsingReferenceCount(), 0);
    EXPECT_EQ(info->AcquireReferenceCount(), 1);
    EXPECT_EQ(info->ReleaseReferenceCount(), 1);
    EXPECT_EQ(info->AddReferenceCount(), 3);
    EXPECT_EQ(info->RemoveReferenceCount(), 1);
    // Still in use here, so it must not show up in PooledItem's counts.
    EXPECT_EQ(InfoOf(infos, Loomkit::Type::Of<OtherItem>())->UsingReferenceCount(), 1);

    ReferencePool::RemoveAll<PooledItem>();
    // The temporary vector lives until the end of this statement, so reading through the pointer
    // is valid. The class keeps its entry even with no free objects left.
    EXPECT_EQ(InfoOf(ReferencePool::GetAllReferencePoolInfos(), Loomkit::Type::Of<PooledItem>())
                  ->UnusedReferenceCount(),
              0);
    ReferencePool::Release(other);
}

TEST_F(ReferencePoolTest, StrictCheckRefusesASecondReleaseNamingTheClass) {
    ReferencePool::EnableStrictCheck(true);
    PooledItem* item = ReferencePool::Acquire<PooledItem>();
    ReferencePool::Release(item);
    // The pool still holds the object, so the pointer is valid for a second call. The message
    // carries the full name, namespace included.
    EXPECT_EQ(
        PoolThrownMessage([&] { ReferencePool::Release(item); }),
        "The reference has been released. name:" + Loomkit::Type::Of<PooledItem>().FullName());
    EXPECT_EQ(Loomkit::Type::Of<PooledItem>().FullName(), "(anonymous namespace)::PooledItem");

    // A class first met by a release (made outside the pool) is named in full too.
    auto* made = new ReleasedFirstItem();
    ReferencePool::Release(made);
    EXPECT_EQ(PoolThrownMessage([&] { ReferencePool::Release(made); }),
              "The reference has been released. name:(anonymous namespace)::ReleasedFirstItem");
}

// Acquire and Add must refuse the same types with the same words. Abstract classes and non-classes
// share a message, while a concrete class of the wrong kind is named in its own.
TEST_F(ReferencePoolTest, RefusesInvalidClassesAndReferences) {
    ReferencePool::EnableStrictCheck(true);
    struct Case {
        const Loomkit::Type* type;
        std::string message;
    };
    const std::vector<Case> cases = {
        {nullptr, "Reference type is invalid."},
        {&Loomkit::Type::Of<AbstractItem>(), "Reference type is not a non-abstract class type."},
        {&Loomkit::Type::Of<int>(), "Reference type is not a non-abstract class type."},
        {&Loomkit::Type::Of<NotAnItem>(),
         "Reference type '(anonymous namespace)::NotAnItem' is invalid."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PoolThrownMessage([&] { ReferencePool::Acquire(c.type); }), c.message);
        EXPECT_EQ(PoolThrownMessage([&] { ReferencePool::Add(c.type, 1); }), c.message);
    }
    EXPECT_EQ(PoolThrownMessage([] { ReferencePool::Release(nullptr); }), "Reference is invalid.");
}

// Four threads and the main thread acquire and release the same class at once. No object may be
// held by two of them, and no count may be lost.
TEST_F(ReferencePoolTest, ThreadsShareOneClassAndTheCountsAddUp) {
    ReferencePool::Release(ReferencePool::Acquire<PooledItem>());  // made on this thread
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    // Sized up front so that each thread writes only its own slot and the vector never moves,
    // which makes a lock unnecessary.
    std::vector<PooledItem*> handedOver(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &handedOver] {
            for (int i = 0; i < kRounds; ++i) {
                PooledItem* item = ReferencePool::Acquire<PooledItem>();
                EXPECT_EQ(item->value, 0) << "a free item is cleared and belongs to no one";
                // One more than the index, so that thread 0 leaves a nonzero mark too.
                item->value = t + 1;
                ReferencePool::Release(item);
            }
            // Each thread keeps one last object, so that it can be released on a thread other than
            // the one that acquired it.
            handedOver[t] = ReferencePool::Acquire<PooledItem>();
        });
    }
    // Runs while the other threads are still working, to add a fifth competitor.
    for (int i = 0; i < kRounds; ++i) ReferencePool::Release(ReferencePool::Acquire<PooledItem>());
    // The slots may be read only after the threads have ended.
    for (std::thread& thread : threads) thread.join();
    // Released on another thread, used again here once this thread has none of its own.
    for (PooledItem* item : handedOver) ReferencePool::Release(item);
    PooledItem* own = ReferencePool::Acquire<PooledItem>();
    PooledItem* fromOthers = ReferencePool::Acquire<PooledItem>();
    EXPECT_NE(own, fromOthers);

    const auto infos = ReferencePool::GetAllReferencePoolInfos();
    const auto* info = InfoOf(infos, Loomkit::Type::Of<PooledItem>());
    ASSERT_NE(info, nullptr);
    // One warm-up, 4 threads with 20001 each, 20000 on this thread and the 2 just taken make
    // 100007. All but those last 2 have been released.
    const int acquired = 1 + kThreads * (kRounds + 1) + kRounds + 2;
    EXPECT_EQ(info->AcquireReferenceCount(), acquired);
    EXPECT_EQ(info->ReleaseReferenceCount(), acquired - 2);
    EXPECT_EQ(info->UsingReferenceCount(), 2);
    // Nothing was removed, so every object ever made is either free or in use.
    EXPECT_EQ(info->UnusedReferenceCount() + info->UsingReferenceCount(),
              info->AddReferenceCount());
    ReferencePool::Release(own);
    ReferencePool::Release(fromOthers);
}

// A type chosen at run time must share its free objects with the template form. The pool holds a
// single free object here, so getting the same pointer back proves it.
TEST_F(ReferencePoolTest, AcquiresByTypeValue) {
    Loomkit::IReference* item = ReferencePool::Acquire(&Loomkit::Type::Of<PooledItem>());
    EXPECT_NE(dynamic_cast<PooledItem*>(item), nullptr);
    ReferencePool::Release(item);
    EXPECT_EQ(ReferencePool::Acquire<PooledItem>(), item);
    ReferencePool::Release(item);
}
