/*
 * Spins, yielding between tries, until the owner token can be swapped from zero; m_Depth is
 * touched just by the owner, so it needs no atomic.
 */
#include "framework/core/reentrant_lock.h"

#include <thread>

namespace Loomkit {

std::uintptr_t ReentrantLock::CurrentThreadToken() {
    thread_local char token;
    return reinterpret_cast<std::uintptr_t>(&token);
}

void ReentrantLock::lock() {
    const std::uintptr_t self = CurrentThreadToken();
    if (m_Owner.load(std::memory_order_relaxed) == self) {
        ++m_Depth;
        return;
    }
    std::uintptr_t expected = 0;
    while (!m_Owner.compare_exchange_weak(expected, self, std::memory_order_acquire, std::memory_order_relaxed)) {
        // A failed exchange wrote the current owner here; left in place, the next try could take a
        // held lock.
        expected = 0;
        std::this_thread::yield();
    }
    m_Depth = 1;
}

void ReentrantLock::unlock() {
    if (--m_Depth == 0) {
        m_Owner.store(0, std::memory_order_release);
    }
}

}  // namespace Loomkit
