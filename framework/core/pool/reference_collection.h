#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "framework/core/base/reentrant_lock.h"
#include "framework/core/base/ring_queue.h"
#include "framework/core/pool/i_reference.h"
#include "framework/core/pool/reference_pool_info.h"

namespace Loomkit {

class Type;

// The free items and counters of one pooled class. Every access to the free queue holds
// the collection's lock.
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

    IReference* Acquire() {
        std::lock_guard guard(m_Lock);
        if (m_References.Empty()) { return AcquireNew(); }
        ++m_UsingReferenceCount;
        ++m_AcquireReferenceCount;
        return m_References.Dequeue().release();
    }

    // Clears the reference, then keeps it as the newest free item.
    void Release(IReference* reference, bool strictCheck) {
        reference->Clear();
        std::lock_guard guard(m_Lock);
        if (strictCheck) { CheckNotFree(reference); }
        m_References.Enqueue(std::unique_ptr<IReference>(reference));
        ++m_ReleaseReferenceCount;
        --m_UsingReferenceCount;
    }

    void Add(int count);
    void Remove(int count);
    void RemoveAll();
    ReferencePoolInfo Info();

private:
    std::unique_ptr<IReference> Create();
    IReference* AcquireNew();
    void CheckNotFree(const IReference* reference) const;

    ReentrantLock m_Lock;
    RingQueue<std::unique_ptr<IReference>> m_References;
    const Type* m_ReferenceType;
    std::string m_TypeName;
    int m_UsingReferenceCount = 0;
    int m_AcquireReferenceCount = 0;
    int m_ReleaseReferenceCount = 0;
    int m_AddReferenceCount = 0;
    int m_RemoveReferenceCount = 0;
};

}  // namespace Loomkit
