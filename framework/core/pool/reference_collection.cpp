#include "framework/core/pool/reference_collection.h"

#include <utility>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/type.h"

namespace Loomkit {

ReferenceCollection::ReferenceCollection(const Type* referenceType, std::string typeName)
    : m_ReferenceType(referenceType), m_TypeName(std::move(typeName)) {}

ReferenceCollection::~ReferenceCollection() { RemoveAll(); }

void ReferenceCollection::ReferenceType(const Type* referenceType) {
    std::lock_guard guard(m_Lock);
    m_ReferenceType = referenceType;
    m_TypeName = referenceType->FullName();
}

std::unique_ptr<IReference> ReferenceCollection::Create() {
    IReference* reference = m_ReferenceType ? m_ReferenceType->CreateReference() : nullptr;
    if (reference == nullptr) {
        throw LoomkitException("Reference type '" + m_TypeName + "' is invalid.");
    }
    return std::unique_ptr<IReference>(reference);
}

IReference* ReferenceCollection::AcquireNew() {
    std::unique_ptr<IReference> created = Create();
    ++m_UsingReferenceCount;
    ++m_AcquireReferenceCount;
    ++m_AddReferenceCount;
    return created.release();
}

void ReferenceCollection::CheckNotFree(const IReference* reference) const {
    if (m_References.Any([reference](const std::unique_ptr<IReference>& free) {
            return free.get() == reference;
        })) {
        throw LoomkitException("The reference has been released. name:" + m_TypeName);
    }
}

void ReferenceCollection::Add(int count) {
    std::lock_guard guard(m_Lock);
    for (int i = 0; i < count; ++i) {
        m_References.Enqueue(Create());
        ++m_AddReferenceCount;
    }
}

void ReferenceCollection::Remove(int count) {
    std::lock_guard guard(m_Lock);
    for (int i = 0; i < count && !m_References.Empty(); ++i) {
        m_References.Dequeue();
        ++m_RemoveReferenceCount;
    }
}

void ReferenceCollection::RemoveAll() {
    std::lock_guard guard(m_Lock);
    while (!m_References.Empty()) {
        m_References.Dequeue();
        ++m_RemoveReferenceCount;
    }
}

ReferencePoolInfo ReferenceCollection::Info() {
    std::lock_guard guard(m_Lock);
    return ReferencePoolInfo(m_ReferenceType, m_TypeName, static_cast<int>(m_References.Count()),
                             m_UsingReferenceCount, m_AcquireReferenceCount,
                             m_ReleaseReferenceCount, m_AddReferenceCount, m_RemoveReferenceCount);
}

}  // namespace Loomkit
