#pragma once

namespace Loomkit {

// The list of the framework's module classes, made known to LoomkitEntry on first use.
// A new module class adds one line to RegisterAll.
class ModuleCatalog {
public:
    static void RegisterAll();
};

}  // namespace Loomkit
