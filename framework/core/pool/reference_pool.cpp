/*
 * Routes each request to the collection of the object's class, creating that collection on first
 * use. Calls with a Type look it up in the map under s_Lock, while Release uses the object's
 * dynamic type and a per-thread cache to avoid that lock. The collection then does the queue work
 * after s_Lock has been let go. ClearAll deletes the collections and advances s_Generation, which
 * makes cached pointers to them stale.
 */
#include "framework/core/pool/reference_pool.h"

#include <mutex>

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

ReentrantLock ReferencePool::s_Lock;
// Keys are type_info addresses. The unique_ptr keeps a collection in place when the map rehashes,
// so references to it hold until ClearAll.
std::unordered_map<const std::type_info*, std::unique_ptr<ReferenceCollection>>
    ReferencePool::s_ReferenceCollections;
std::atomic<bool> ReferencePool::m_EnableStrictCheck{false};
// Starts at 1 so that cache entries, which begin with generation 0, count as unfilled.
std::atomic<std::uint64_t> ReferencePool::s_Generation{1};

bool ReferencePool::EnableStrictCheck() {
    return m_EnableStrictCheck.load(std::memory_order_relaxed);
}

void ReferencePool::EnableStrictCheck(bool value) {
    // Relaxed order is enough because the flag publishes no other data.
    m_EnableStrictCheck.store(value, std::memory_order_relaxed);
}

int ReferencePool::Count() {
    std::lock_guard guard(s_Lock);
    return static_cast<int>(s_ReferenceCollections.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    std::lock_guard guard(s_Lock);
    std::vector<ReferencePoolInfo> infos;
    infos.reserve(s_ReferenceCollections.size());
    for (auto& [type, collection] : s_ReferenceCollections) { infos.push_back(collection->Info()); }
    return infos;
}

void ReferencePool::ClearAll() {
    std::lock_guard guard(s_Lock);
    for (auto& [type, collection] : s_ReferenceCollections) { collection->RemoveAll(); }
    // The collection destructors also drop home-queue items that RemoveAll leaves alone when
    // called from another thread.
    s_ReferenceCollections.clear();
    // Without this step, cached pointers would still lead to the deleted collections.
    s_Generation.fetch_add(1, std::memory_order_release);
}

IReference* ReferencePool::Acquire(const Type* referenceType) {
    InternalCheckReferenceType(referenceType);
    return GetCollection(*referenceType).Acquire(EnableStrictCheck());
}

void ReferencePool::Release(IReference* reference) {
    // This must come before typeid, which throws std::bad_typeid for a dereferenced null pointer.
    if (reference == nullptr) { throw LoomkitException("Reference is invalid."); }
    // The dynamic type matters: an object passed as IReference goes back to the collection of its
    // actual class.
    CollectionOfObject(typeid(*reference)).Release(reference, EnableStrictCheck());
}

void ReferencePool::Add(const Type* referenceType, int count) {
    InternalCheckReferenceType(referenceType);
    GetCollection(*referenceType).Add(count);
}

void ReferencePool::Remove(const Type* referenceType, int count) {
    InternalCheckReferenceType(referenceType);
    // For a class not seen before, the lookup adds an empty collection, so Count can rise although
    // nothing is removed.
    GetCollection(*referenceType).Remove(count);
}

void ReferencePool::RemoveAll(const Type* referenceType) {
    InternalCheckReferenceType(referenceType);
    GetCollection(*referenceType).RemoveAll();
}

void ReferencePool::InternalCheckReferenceType(const Type* referenceType) {
    // Outside strict mode only null is rejected; the class, abstractness and reference checks are
    // run just in strict mode.
    if (!EnableStrictCheck()) {
        if (referenceType == nullptr) { throw LoomkitException("ReferenceType is invalid."); }
        return;
    }
    if (referenceType == nullptr) { throw LoomkitException("Reference type is invalid."); }
    if (!referenceType->IsClass() || referenceType->IsAbstract()) {
        throw LoomkitException("Reference type is not a non-abstract class type.");
    }
    if (!referenceType->IsReference()) {
        throw LoomkitException("Reference type '" + referenceType->FullName() + "' is invalid.");
    }
}

ReferenceCollection& ReferencePool::CollectionOfObject(const std::type_info& dynamicType) {
    // A small per-thread cache of recently released classes, forgotten with the collections.
    struct Slot {
        const std::type_info* type = nullptr;
        ReferenceCollection* collection = nullptr;
        std::uint64_t generation = 0;
    };
    constexpr std::size_t kSlots = 32;
    thread_local Slot slots[kSlots];
    // The low four address bits are dropped before choosing a slot: 0x1230 gives 0x123, or 291,
    // and slot 3. Address 0x1430 also gives slot 3, so two such classes evict each other, which
    // costs a map lookup but never yields the wrong collection.
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(&dynamicType) >> 4) % kSlots];
    const std::uint64_t generation = s_Generation.load(std::memory_order_acquire);
    // Both parts are needed: the type detects a slot shared by two classes, the generation a
    // pointer from before ClearAll.
    if (slot.type != &dynamicType || slot.generation != generation) {
        slot.collection = &GetCollection(dynamicType);
        slot.type = &dynamicType;
        slot.generation = generation;
    }
    return *slot.collection;
}

ReferenceCollection& ReferencePool::GetCollection(const Type& referenceType) {
    std::lock_guard guard(s_Lock);
    auto found = s_ReferenceCollections.find(&referenceType.Info());
    if (found == s_ReferenceCollections.end()) {
        found = s_ReferenceCollections
                    .emplace(&referenceType.Info(), std::make_unique<ReferenceCollection>(
                                                        &referenceType, referenceType.FullName()))
                    .first;
    } else if (found->second->ReferenceType() == nullptr) {
        // The collection was made by a release, which knows only the type_info. Supplying the Type
        // lets it create objects from now on.
        found->second->ReferenceType(&referenceType);
    }
    return *found->second;
}

ReferenceCollection& ReferencePool::GetCollection(const std::type_info& dynamicType) {
    std::lock_guard guard(s_Lock);
    auto found = s_ReferenceCollections.find(&dynamicType);
    if (found == s_ReferenceCollections.end()) {
        // With no Type at hand, the demangled name serves for messages and infos until one is
        // supplied.
        found = s_ReferenceCollections
                    .emplace(&dynamicType, std::make_unique<ReferenceCollection>(
                                               nullptr, Type::Demangle(dynamicType.name())))
                    .first;
    }
    return *found->second;
}

}  // namespace Loomkit
