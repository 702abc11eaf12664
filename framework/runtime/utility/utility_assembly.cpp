/*
 * Resolves type names through the engine registry and keeps successful lookups in one map shared
 * by all callers, until ClearCache empties it.
 */
#include "framework/runtime/utility/utility_assembly.h"

#include <unordered_map>

#include "framework/core/base/loomkit_exception.h"

namespace LoomkitRuntime::Utility {

namespace {

std::unordered_map<std::string, const Assembly::TypeInfo*>& Cache() {
    static std::unordered_map<std::string, const Assembly::TypeInfo*> cache;
    return cache;
}

}  // namespace

const Assembly::TypeInfo* Assembly::GetType(const std::string& typeName) {
    if (typeName.empty()) throw Loomkit::LoomkitException("Type name is invalid.");
    auto& cache = Cache();
    if (auto hit = cache.find(typeName); hit != cache.end()) return hit->second;
    const TypeInfo* type = engine::TypeRegistry::Find(typeName);
    // A miss is not stored, so a name registered later can still be found by a later call.
    if (type) cache.emplace(typeName, type);
    return type;
}

void Assembly::ClearCache() { Cache().clear(); }

}  // namespace LoomkitRuntime::Utility
