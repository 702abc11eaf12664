#pragma once

#include <list>

#include "framework/core/base/type.h"

namespace LoomkitRuntime {

class LoomkitComponent;

// The registry of the framework's scene components, in registration order.
class GameEntry {
public:
    // Scene index of the framework scene.
    static constexpr int GameFrameworkSceneId = 0;

    // The first registered component whose class is exactly T, or nullptr.
    template <class T>
    static T* GetComponent() {
        return dynamic_cast<T*>(GetComponent(&Loomkit::Type::Of<T>()));
    }
    static LoomkitComponent* GetComponent(const Loomkit::Type* type);

    // A missing component or a second one of a class already registered is logged as an
    // error and not added.
    static void RegisterComponent(LoomkitComponent* component);
    // Components leave the registry when they are destroyed.
    static void UnregisterComponent(LoomkitComponent* component);
    static int Count() { return static_cast<int>(s_LoomkitComponents.size()); }

private:
    static std::list<LoomkitComponent*> s_LoomkitComponents;
};

}  // namespace LoomkitRuntime
