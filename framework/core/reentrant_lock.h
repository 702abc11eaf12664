#pragma once

#include <atomic>
#include <cstdint>

namespace Loomkit {

// A re-entrant lock that costs one atomic exchange when uncontended: the owning thread may
// lock it again (handlers that fire events while the queue is held), other threads wait.
class ReentrantLock {
public:
    ReentrantLock() = default;
    ReentrantLock(const ReentrantLock&) = delete;
    ReentrantLock& operator=(const ReentrantLock&) = delete;

    void lock();
    void unlock();

private:
    static std::uintptr_t CurrentThreadToken();

    std::atomic<std::uintptr_t> m_Owner{0};
    int m_Depth = 0;
};

}  // namespace Loomkit
