/*
 * Implements the locked half of a class's recycling: the shared queue, object creation, filling
 * and dropping, and the combined counters. The inline Acquire and Release in the header fall back
 * to AcquireShared and ReleaseShared when the lock-free home path does not apply. Code here
 * touches the home queue only on the home thread or during destruction, since the lock does not
 * protect that queue.
 */
#include "framework/core/pool/reference_collection.h"

#include <utility>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/type.h"

namespace Loomkit {

// Home is whichever thread runs this constructor, and it stays so for the collection's lifetime.
ReferenceCollection::ReferenceCollection(const Type* referenceType, std::string typeName)
    : m_ReferenceType(referenceType),
      m_TypeName(std::move(typeName)),
      m_Home(ReentrantLock::CurrentThreadToken()) {}

// The pool is gone only at shutdown, when no other thread uses it.
ReferenceCollection::~ReferenceCollection() { Drop(-1, true); }

void ReferenceCollection::ReferenceType(const Type* referenceType) {
    std::lock_guard guard(m_Lock);
    m_ReferenceType = referenceType;
    m_TypeName = referenceType->FullName();
}

std::unique_ptr<IReference> ReferenceCollection::Create() {
    // The type is null while the collection has only seen released objects; such a collection can
    // reuse items but not create them.
    IReference* reference = m_ReferenceType ? m_ReferenceType->CreateReference() : nullptr;
    if (reference == nullptr) {
        throw LoomkitException("Reference type '" + m_TypeName + "' is invalid.");
    }
    return std::unique_ptr<IReference>(reference);
}

IReference* ReferenceCollection::AcquireShared() {
    std::lock_guard guard(m_Lock);
    std::unique_ptr<IReference> reference;
    // Shared items go first, even on the home thread, and a new object is made only when no
    // reachable queue has one.
    if (!m_References.Empty()) {
        reference = m_References.Dequeue();
    } else if (AtHome() && !m_HomeFree.Empty()) {
        // Strict checking on: the home thread's items too are handed out under the lock.
        reference = m_HomeFree.Dequeue();
        Bump(m_HomeFreeCount, -1);
    } else {
        // If creation throws, no counter has changed yet.
        reference = Create();
        ++m_AddReferenceCount;
    }
    ++m_UsingReferenceCount;
    ++m_AcquireReferenceCount;
    return reference.release();
}

void ReferenceCollection::ReleaseShared(IReference* reference, bool strictCheck) {
    std::lock_guard guard(m_Lock);
    // A failed check throws before the queue takes ownership or a counter moves.
    if (strictCheck) { CheckNotFree(reference); }
    m_References.Enqueue(std::unique_ptr<IReference>(reference));
    ++m_ReleaseReferenceCount;
    // The acquire may have been counted on the home side, so this can go negative: acquired at
    // home and released elsewhere gives 1 and -1, which Info adds up to 0.
    --m_UsingReferenceCount;
}

void ReferenceCollection::CheckNotFree(const IReference* reference) const {
    auto same = [reference](const std::unique_ptr<IReference>& free) {
        return free.get() == reference;
    };
    // Another thread skips the home queue, which its owner changes without the lock.
    if (m_References.Any(same) || (AtHome() && m_HomeFree.Any(same))) {
        throw LoomkitException("The reference has been released. name:" + m_TypeName);
    }
}

void ReferenceCollection::Add(int count) {
    std::lock_guard guard(m_Lock);
    const bool home = AtHome();
    for (int i = 0; i < count; ++i) {
        if (home) {
            m_HomeFree.Enqueue(Create());
            Bump(m_HomeFreeCount, 1);
        } else {
            m_References.Enqueue(Create());
        }
        ++m_AddReferenceCount;
    }
}

void ReferenceCollection::Remove(int count) { Drop(count, AtHome()); }

void ReferenceCollection::RemoveAll() { Drop(-1, AtHome()); }

void ReferenceCollection::Drop(int count, bool includeHome) {
    std::lock_guard guard(m_Lock);
    // A count of -1 never matches i, so the loop runs until both queues are empty. With count 5,
    // two home items and one shared, three are dropped and the removal counter rises by 3.
    for (int i = 0; i != count; ++i) {
        if (includeHome && !m_HomeFree.Empty()) {
            m_HomeFree.Dequeue();
            Bump(m_HomeFreeCount, -1);
        } else if (!m_References.Empty()) {
            m_References.Dequeue();
        } else {
            break;
        }
        ++m_RemoveReferenceCount;
    }
}

ReferencePoolInfo ReferenceCollection::Info() {
    std::lock_guard guard(m_Lock);
    auto home = [](const std::atomic<int>& counter) {
        return counter.load(std::memory_order_relaxed);
    };
    // The home free count comes from an atomic mirror because the queue itself may be changing on
    // its own thread. Three shared and two home items report 5 unused. Home counters can move
    // between these reads, so the figures may mix moments.
    return ReferencePoolInfo(
        m_ReferenceType, m_TypeName, static_cast<int>(m_References.Count()) + home(m_HomeFreeCount),
        m_UsingReferenceCount + home(m_HomeUsing), m_AcquireReferenceCount + home(m_HomeAcquire),
        m_ReleaseReferenceCount + home(m_HomeRelease), m_AddReferenceCount, m_RemoveReferenceCount);
}

}  // namespace Loomkit
