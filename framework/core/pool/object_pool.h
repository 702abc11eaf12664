#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Loomkit {

// A named pool of reusable instances. Each instance is registered under a name; Spawn hands
// out the first free instance of that name in registration order. Free instances are
// released (handed to the release handler) when they pass the expire time or exceed the
// capacity, checked every auto-release interval.
class ObjectPool {
public:
    using ReleaseHandler = std::function<void(void* target)>;

    ObjectPool(std::string name, float autoReleaseInterval, int capacity, float expireTime,
               ReleaseHandler releaseHandler);

    const std::string& Name() const { return m_Name; }
    int Count() const { return static_cast<int>(m_Objects.size()); }
    int CanReleaseCount() const;
    float AutoReleaseInterval() const { return m_AutoReleaseInterval; }
    void AutoReleaseInterval(float value) { m_AutoReleaseInterval = value; }
    int Capacity() const { return m_Capacity; }
    void Capacity(int value);
    float ExpireTime() const { return m_ExpireTime; }
    void ExpireTime(float value);

    // A target registered twice fails.
    void Register(const std::string& name, void* target, bool spawned);
    bool CanSpawn(const std::string& name) const;
    // The first free instance registered under name, now in use; nullptr when none is free.
    void* Spawn(const std::string& name);
    // Returns an instance to the pool; a target the pool does not hold fails.
    void Unspawn(void* target);
    bool IsInUse(void* target) const;

    // Releases free instances beyond the capacity (oldest use first) and expired ones.
    void Release();
    // Releases every free instance.
    void ReleaseAllUnused();

    void Update(float elapseSeconds, float realElapseSeconds);
    // Forgets every instance without releasing it: at shutdown the scene owns what is left.
    void Shutdown();

private:
    struct PooledObject {
        std::string name;
        void* target = nullptr;
        int spawnCount = 0;
        double lastUseTime = 0;
    };
    PooledObject* Find(void* target);
    const PooledObject* Find(void* target) const;
    void ReleaseWhere(const std::function<bool(const PooledObject&, int freeIndex, int freeCount)>&
                          shouldRelease);

    std::string m_Name;
    float m_AutoReleaseInterval;
    int m_Capacity;
    float m_ExpireTime;
    ReleaseHandler m_ReleaseHandler;
    std::vector<PooledObject> m_Objects;
    double m_Time = 0;
    float m_AutoReleaseTime = 0;
};

}  // namespace Loomkit
