#pragma once

#include <string>

namespace LoomkitRuntime {

// One entry of the scene's data module list: the module's full class name and whether the
// scene wants it.
struct DataItem {
    bool enable = true;
    std::string dataTypeName;
};

}  // namespace LoomkitRuntime
