#pragma once

#include <string>

#include "engine/core/type_registry.h"

namespace LoomkitRuntime::Utility {

// Class lookup by full name through the engine's type registry.
class Assembly {
public:
    using TypeInfo = engine::TypeRegistry::TypeInfo;

    // The class registered under the name, or nullptr; an empty name throws
    // LoomkitException "Type name is invalid.". Hits are cached.
    static const TypeInfo* GetType(const std::string& typeName);
    static void ClearCache();
};

}  // namespace LoomkitRuntime::Utility
