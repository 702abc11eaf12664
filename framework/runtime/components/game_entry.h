#pragma once

#include <cstdint>
#include <list>

#include "framework/core/base/type.h"

namespace LoomkitRuntime {

class LoomkitComponent;

// The registry of the framework's scene components, in registration order.
class GameEntry {
public:
    // Scene index of the framework scene.
    static constexpr int GameFrameworkSceneId = 0;

    // The first registered component whose class is exactly T, or nullptr. Remembered per
    // class until a component registers or leaves, so repeated calls cost one comparison.
    template <class T>
    static T* GetComponent() {
        if (Slot<T>::s_SeenVersion != s_Version) {
            Slot<T>::s_Component = dynamic_cast<T*>(GetComponent(&Loomkit::Type::Of<T>()));
            Slot<T>::s_SeenVersion = s_Version;
        }
        return Slot<T>::s_Component;
    }
    static LoomkitComponent* GetComponent(const Loomkit::Type* type);

    // A missing component or a second one of a class already registered is logged as an
    // error and not added.
    static void RegisterComponent(LoomkitComponent* component);
    // Components leave the registry when they are destroyed.
    static void UnregisterComponent(LoomkitComponent* component);
    static int Count() { return static_cast<int>(s_LoomkitComponents.size()); }
    // Changes whenever a component registers or leaves.
    static std::uint64_t Version() { return s_Version; }

private:
    template <class T>
    struct Slot {
        static inline T* s_Component = nullptr;
        static inline std::uint64_t s_SeenVersion = 0;
    };
    struct Registered {
        LoomkitComponent* component;
        const Loomkit::Type* type;
    };

    static std::list<Registered> s_LoomkitComponents;
    // Changes whenever the registry does; starts above every slot's version.
    static std::uint64_t s_Version;
};

}  // namespace LoomkitRuntime
