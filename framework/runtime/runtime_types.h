#pragma once

namespace LoomkitRuntime {

// Every type the framework's templates and helper settings name: the kernel components, the
// data, entity, UI, sound and localization components and their default helpers. The one
// registration of this layer; call once at start-up, before templates are loaded (again is
// harmless).
class RuntimeTypes {
public:
    static void Register();
};

}  // namespace LoomkitRuntime
