#pragma once

namespace LoomkitRuntime {

// Makes the sound, localization, resolution and localized-text components, their helpers and
// the routine runner creatable by class name, with the fields scene templates may set.
// Safe to call more than once.
class UtilityRuntimeTypes {
public:
    static void Register();
};

}  // namespace LoomkitRuntime
