/*
 * Counts event ids up from 1; the atomic add keeps concurrent callers distinct.
 */
#include "framework/core/events/event_id_generator.h"

#include <atomic>

namespace Loomkit {

int EventIdGenerator::Next() {
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Loomkit
