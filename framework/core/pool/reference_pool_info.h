/*
 * Carries one class's pool figures out as copied values, so a reader needs no lock and later pool
 * activity does not alter them. ReferenceCollection::Info fills it in, and ReferencePool gathers
 * one per known class.
 */
#pragma once

#include <string>

namespace Loomkit {

// A forward declaration is enough because only a pointer is stored.
class Type;

// Read-only snapshot of one class's pool counters.
class ReferencePoolInfo {
public:
    // The qualified name is needed since Type inside this class means the accessor below.
    ReferencePoolInfo(const Loomkit::Type* type, std::string typeName, int unusedReferenceCount,
                      int usingReferenceCount, int acquireReferenceCount, int releaseReferenceCount,
                      int addReferenceCount, int removeReferenceCount)
        : m_Type(type),
          m_TypeName(std::move(typeName)),
          m_UnusedReferenceCount(unusedReferenceCount),
          m_UsingReferenceCount(usingReferenceCount),
          m_AcquireReferenceCount(acquireReferenceCount),
          m_ReleaseReferenceCount(releaseReferenceCount),
          m_AddReferenceCount(addReferenceCount),
          m_RemoveReferenceCount(removeReferenceCount) {}

    // The class, or nullptr when the pool only ever saw released objects of it.
    const Loomkit::Type* Type() const { return m_Type; }
    const std::string& TypeName() const { return m_TypeName; }
    int UnusedReferenceCount() const { return m_UnusedReferenceCount; }
    // Acquires minus releases: 5 acquired and 3 released gives 2. Releasing objects that never
    // came from the pool can take it below zero.
    int UsingReferenceCount() const { return m_UsingReferenceCount; }
    int AcquireReferenceCount() const { return m_AcquireReferenceCount; }
    int ReleaseReferenceCount() const { return m_ReleaseReferenceCount; }
    // Counts objects created by Add and also by an acquire that found nothing free.
    int AddReferenceCount() const { return m_AddReferenceCount; }
    int RemoveReferenceCount() const { return m_RemoveReferenceCount; }

private:
    // Not owned; the snapshot only points to it.
    const Loomkit::Type* m_Type;
    std::string m_TypeName;
    int m_UnusedReferenceCount;
    int m_UsingReferenceCount;
    int m_AcquireReferenceCount;
    int m_ReleaseReferenceCount;
    int m_AddReferenceCount;
    int m_RemoveReferenceCount;
};

}  // namespace Loomkit
