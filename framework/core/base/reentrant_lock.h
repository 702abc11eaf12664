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

    void lock() {
        const std::uintptr_t self = CurrentThreadToken();
        if (m_Owner.load(std::memory_order_relaxed) == self) {
            ++m_Depth;
            return;
        }
        std::uintptr_t expected = 0;
        if (!m_Owner.compare_exchange_strong(expected, self, std::memory_order_acquire,
                                             std::memory_order_relaxed)) {
            Wait(self);
        }
        m_Depth = 1;
    }

    void unlock() {
        if (--m_Depth == 0) { m_Owner.store(0, std::memory_order_release); }
    }

    // A number of the calling thread, unique among the threads alive.
    static std::uintptr_t CurrentThreadToken() {
        thread_local char token;
        return reinterpret_cast<std::uintptr_t>(&token);
    }

private:
    // Spins politely until the lock is free, then takes it.
    void Wait(std::uintptr_t self);

    std::atomic<std::uintptr_t> m_Owner{0};
    int m_Depth = 0;
};

}  // namespace Loomkit
