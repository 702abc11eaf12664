#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/core/base/reentrant_lock.h"
#include "framework/core/base/type.h"
#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_collection.h"
#include "framework/core/pool/reference_pool_info.h"

namespace Loomkit {

// Process-wide recycler of short-lived objects, one free queue per class, oldest free item
// first. Acquired objects belong to the caller until released exactly once; free objects
// belong to the pool. Acquire, release and the counters are safe from any thread;
// ClearAll is for shutdown, when no other thread uses the pool.
class ReferencePool {
public:
    static bool EnableStrictCheck();
    static void EnableStrictCheck(bool value);
    static int Count();
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
    // Deletes every free item and forgets every class. Objects in use stay with their holders.
    static void ClearAll();

    template <class T>
    static T* Acquire() {
        static_assert(std::is_base_of_v<IReference, T> && !std::is_abstract_v<T>,
                      "pooled classes are concrete pool items");
        return static_cast<T*>(CollectionOf<T>().Acquire(EnableStrictCheck()));
    }
    static IReference* Acquire(const Type* referenceType);

    static void Release(IReference* reference);

    template <class T>
    static void Add(int count) {
        Add(&Type::Of<T>(), count);
    }
    static void Add(const Type* referenceType, int count);

    template <class T>
    static void Remove(int count) {
        Remove(&Type::Of<T>(), count);
    }
    static void Remove(const Type* referenceType, int count);

    template <class T>
    static void RemoveAll() {
        RemoveAll(&Type::Of<T>());
    }
    static void RemoveAll(const Type* referenceType);

private:
    // The collection of T, remembered until ClearAll forgets the collections.
    template <class T>
    static ReferenceCollection& CollectionOf() {
        // Threads that fill it at once store the same collection.
        static std::atomic<ReferenceCollection*> collection{nullptr};
        static std::atomic<std::uint64_t> filledIn{0};
        const std::uint64_t generation = s_Generation.load(std::memory_order_acquire);
        if (filledIn.load(std::memory_order_acquire) != generation) {
            collection.store(&GetCollection(Type::Of<T>()), std::memory_order_relaxed);
            filledIn.store(generation, std::memory_order_release);
        }
        return *collection.load(std::memory_order_relaxed);
    }
    static ReferenceCollection& CollectionOfObject(const std::type_info& dynamicType);

    static void InternalCheckReferenceType(const Type* referenceType);
    static ReferenceCollection& GetCollection(const Type& referenceType);
    static ReferenceCollection& GetCollection(const std::type_info& dynamicType);

    static ReentrantLock s_Lock;
    static std::unordered_map<const std::type_info*, std::unique_ptr<ReferenceCollection>>
        s_ReferenceCollections;
    static std::atomic<bool> m_EnableStrictCheck;
    static std::atomic<std::uint64_t> s_Generation;
};

}  // namespace Loomkit
