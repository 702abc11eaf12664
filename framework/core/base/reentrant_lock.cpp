/*
 * Waits out a contended lock by retrying and yielding.
 */
#include "framework/core/base/reentrant_lock.h"

#include <thread>

namespace Loomkit {

void ReentrantLock::Wait(std::uintptr_t self) {
    std::uintptr_t expected = 0;
    while (!m_Owner.compare_exchange_weak(expected, self, std::memory_order_acquire,
                                          std::memory_order_relaxed)) {
        // A failed exchange overwrites expected with the current owner; left so, the next try
        // could take a held lock.
        expected = 0;
        std::this_thread::yield();
    }
}

}  // namespace Loomkit
