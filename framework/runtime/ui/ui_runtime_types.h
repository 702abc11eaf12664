#pragma once

namespace LoomkitRuntime {

// Registers the UI component, the form behaviours, WindowInfo and the default form helper
// with the type registry (and their template fields).
class UIRuntimeTypes {
public:
    static void Register();
};

}  // namespace LoomkitRuntime
