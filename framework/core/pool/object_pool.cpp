/*
 * Tracks caller-made instances in one list and decides when idle ones are given up. Register adds
 * an instance, Spawn marks a free one as used, and Unspawn frees it again and runs Release at
 * once; Update runs Release on a timer. Both release methods go through ReleaseWhere, which orders
 * the free entries by last use and hands the chosen targets to the release handler. Use times come
 * from the pool's own clock, which only Update advances.
 */
#include "framework/core/pool/object_pool.h"

#include <algorithm>
#include <utility>

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

ObjectPool::ObjectPool(std::string name, float autoReleaseInterval, int capacity, float expireTime,
                       ReleaseHandler releaseHandler)
    : m_Name(std::move(name)),
      m_AutoReleaseInterval(autoReleaseInterval),
      m_Capacity(capacity),
      m_ExpireTime(expireTime),
      m_ReleaseHandler(std::move(releaseHandler)) {
    // A throw here leaves no pool behind. The interval is not checked: at zero or below, every
    // Update with non-negative elapsed time runs Release.
    if (capacity < 0) { throw LoomkitException("Capacity is invalid."); }
    if (expireTime < 0) { throw LoomkitException("ExpireTime is invalid."); }
}

int ObjectPool::CanReleaseCount() const {
    return static_cast<int>(std::count_if(m_Objects.begin(), m_Objects.end(),
                                          [](const PooledObject& o) { return o.spawnCount == 0; }));
}

void ObjectPool::Capacity(int value) {
    if (value < 0) { throw LoomkitException("Capacity is invalid."); }
    m_Capacity = value;
    // A lower capacity takes effect at once, not at the next timer run.
    Release();
}

void ObjectPool::ExpireTime(float value) {
    if (value < 0) { throw LoomkitException("ExpireTime is invalid."); }
    m_ExpireTime = value;
    Release();
}

// The pool creates nothing itself. Many instances may share a name, but a target may appear once,
// because Find identifies entries by target alone. Registering does not run Release, so the count
// can stay above capacity until a later release.
void ObjectPool::Register(const std::string& name, void* target, bool spawned) {
    if (target == nullptr) { throw LoomkitException("Object is invalid."); }
    if (Find(target) != nullptr) {
        throw LoomkitException("Target '" + name + "' is already in object pool '" + m_Name + "'.");
    }
    m_Objects.push_back(PooledObject{name, target, spawned ? 1 : 0, m_Time});
}

bool ObjectPool::CanSpawn(const std::string& name) const {
    return std::any_of(m_Objects.begin(), m_Objects.end(), [&name](const PooledObject& o) {
        return o.spawnCount == 0 && o.name == name;
    });
}

// On nullptr the caller has to make an instance and Register it. An entry's spawnCount is 0 or 1,
// so an instance has one user at a time.
void* ObjectPool::Spawn(const std::string& name) {
    for (PooledObject& object : m_Objects) {
        if (object.spawnCount == 0 && object.name == name) {
            object.spawnCount = 1;
            object.lastUseTime = m_Time;
            return object.target;
        }
    }
    return nullptr;
}

void ObjectPool::Unspawn(void* target) {
    PooledObject* object = Find(target);
    if (object == nullptr) {
        throw LoomkitException("Can not find target in object pool '" + m_Name + "'.");
    }
    if (object->spawnCount == 0) {
        throw LoomkitException("Target in object pool '" + m_Name + "' is not in use.");
    }
    object->spawnCount = 0;
    object->lastUseTime = m_Time;
    // This may hand the target just returned to the release handler, for example when the pool is
    // over capacity and the other instances are in use. The caller must not count on the target
    // after Unspawn, and the entry pointer may dangle from here on.
    Release();
}

bool ObjectPool::IsInUse(void* target) const {
    const PooledObject* object = Find(target);
    return object != nullptr && object->spawnCount > 0;
}

void ObjectPool::Release() {
    // At time 100 with an expire time of 60 the limit is 40: an instance last used at 39.5
    // expires, one used at exactly 40 stays.
    const double expireBefore = m_Time - static_cast<double>(m_ExpireTime);
    const bool overCapacity = static_cast<int>(m_Objects.size()) > m_Capacity;
    const bool anyExpired =
        std::any_of(m_Objects.begin(), m_Objects.end(), [expireBefore](const PooledObject& o) {
            return o.spawnCount == 0 && o.lastUseTime < expireBefore;
        });
    if (!overCapacity && !anyExpired) return;  // the common case allocates nothing
    // Capacity counts instances in use too, but only free ones can go. With 6 instances, capacity
    // 4 and 3 free, the excess is 2, so free indexes 0 and 1 are released and index 2 stays unless
    // expired. The list is not changed while the predicate runs, so the excess is the same for
    // every entry.
    ReleaseWhere([this, expireBefore](const PooledObject& o, int freeIndex, int freeCount) {
        const int overCapacity = static_cast<int>(m_Objects.size()) - m_Capacity;
        return freeIndex < std::min(overCapacity, freeCount) || o.lastUseTime < expireBefore;
    });
}

void ObjectPool::ReleaseAllUnused() {
    ReleaseWhere([](const PooledObject&, int, int) { return true; });
}

void ObjectPool::ReleaseWhere(
    const std::function<bool(const PooledObject&, int freeIndex, int freeCount)>& shouldRelease) {
    std::vector<PooledObject> free;
    for (const PooledObject& object : m_Objects) {
        if (object.spawnCount == 0) free.push_back(object);
    }
    // Least recently used comes first, which gives freeIndex its meaning; the stable sort keeps
    // registration order among equal times.
    std::stable_sort(free.begin(), free.end(), [](const PooledObject& a, const PooledObject& b) {
        return a.lastUseTime < b.lastUseTime;
    });
    // Targets are chosen in full before the first removal, so erasing entries cannot shift the
    // indexes the predicate relies on.
    std::vector<void*> released;
    for (std::size_t i = 0; i < free.size(); ++i) {
        if (shouldRelease(free[i], static_cast<int>(i), static_cast<int>(free.size()))) {
            released.push_back(free[i].target);
        }
    }
    for (void* target : released) {
        // The entry leaves the pool before the handler runs, so a handler that queries the pool no
        // longer finds this target.
        std::erase_if(m_Objects, [target](const PooledObject& o) { return o.target == target; });
        if (m_ReleaseHandler) m_ReleaseHandler(target);
    }
}

void ObjectPool::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    // Only real elapsed time drives expiry and the timer. The double keeps small frame steps from
    // being lost as the total grows.
    m_Time += static_cast<double>(realElapseSeconds);
    m_AutoReleaseTime += realElapseSeconds;
    if (m_AutoReleaseTime < m_AutoReleaseInterval) { return; }
    // Overshoot is dropped: with an interval of 10 and steps of 4, Release runs at 12 and the next
    // wait starts from 0, not 2.
    m_AutoReleaseTime = 0;
    Release();
}

void ObjectPool::Shutdown() { m_Objects.clear(); }

ObjectPool::PooledObject* ObjectPool::Find(void* target) {
    for (PooledObject& object : m_Objects) {
        if (object.target == target) return &object;
    }
    return nullptr;
}

const ObjectPool::PooledObject* ObjectPool::Find(void* target) const {
    for (const PooledObject& object : m_Objects) {
        if (object.target == target) return &object;
    }
    return nullptr;
}

}  // namespace Loomkit
