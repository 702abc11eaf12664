#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "framework/core/base/reentrant_lock.h"
#include "framework/core/base/ring_queue.h"
#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_pool_info.h"

namespace Loomkit {

class Type;

// The free items and counters of one pooled class.
//
// The thread that made the collection (the game's main thread) is its home: it keeps the items
// it releases in a queue of its own, which no other thread touches, and reuses them oldest
// first without taking any lock. Every other thread, and the home thread once its own queue
// is empty or while strict checking is on, goes through the shared queue under the
// collection's lock. Counters are kept per side and added up by Info.
class ReferenceCollection {
public:
    // typeName is used until the class's Type is known (objects released before any acquire).
    ReferenceCollection(const Type* referenceType, std::string typeName);
    ~ReferenceCollection();
    ReferenceCollection(const ReferenceCollection&) = delete;
    ReferenceCollection& operator=(const ReferenceCollection&) = delete;

    const Type* ReferenceType() const { return m_ReferenceType; }
    void ReferenceType(const Type* referenceType);
    const std::string& TypeName() const { return m_TypeName; }

    IReference* Acquire(bool strictCheck) {
        if (!strictCheck && AtHome() && !m_HomeFree.Empty()) {
            Bump(m_HomeUsing, 1);
            Bump(m_HomeAcquire, 1);
            Bump(m_HomeFreeCount, -1);
            return m_HomeFree.Dequeue().release();
        }
        return AcquireShared();
    }

    // Clears the reference, then keeps it as the newest free item.
    void Release(IReference* reference, bool strictCheck) {
        reference->Clear();
        if (!strictCheck && AtHome()) {
            m_HomeFree.Enqueue(std::unique_ptr<IReference>(reference));
            Bump(m_HomeFreeCount, 1);
            Bump(m_HomeRelease, 1);
            Bump(m_HomeUsing, -1);
            return;
        }
        ReleaseShared(reference, strictCheck);
    }

    void Add(int count);
    void Remove(int count);
    void RemoveAll();
    ReferencePoolInfo Info();

private:
    bool AtHome() const { return ReentrantLock::CurrentThreadToken() == m_Home; }
    // Counters written by the home thread only: a plain add, readable from any thread.
    static void Bump(std::atomic<int>& counter, int by) {
        counter.store(counter.load(std::memory_order_relaxed) + by, std::memory_order_relaxed);
    }

    IReference* AcquireShared();
    void ReleaseShared(IReference* reference, bool strictCheck);
    std::unique_ptr<IReference> Create();
    void CheckNotFree(const IReference* reference) const;
    // Drops up to count free items (all for -1), the home thread's own first when includeHome;
    // another thread's call leaves the home queue alone.
    void Drop(int count, bool includeHome);

    ReentrantLock m_Lock;
    RingQueue<std::unique_ptr<IReference>> m_References;
    const Type* m_ReferenceType;
    std::string m_TypeName;
    int m_UsingReferenceCount = 0;
    int m_AcquireReferenceCount = 0;
    int m_ReleaseReferenceCount = 0;
    int m_AddReferenceCount = 0;
    int m_RemoveReferenceCount = 0;

    const std::uintptr_t m_Home;
    RingQueue<std::unique_ptr<IReference>> m_HomeFree;
    std::atomic<int> m_HomeFreeCount{0};
    std::atomic<int> m_HomeUsing{0};
    std::atomic<int> m_HomeAcquire{0};
    std::atomic<int> m_HomeRelease{0};
};

}  // namespace Loomkit
