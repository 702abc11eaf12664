/*
 * Numbers classes 0, 1, 2 and so on from the map's size before insertion; a known class keeps its
 * number.
 */
#include "engine/core/type_id.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

int TypeId::Of(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, int> ids;
    std::lock_guard lock(mutex);
    return ids.try_emplace(std::type_index(type), static_cast<int>(ids.size())).first->second;
}

}  // namespace engine
