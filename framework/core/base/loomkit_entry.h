#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/loomkit_module.h"
#include "framework/core/base/type.h"

namespace Loomkit {

// The framework's single entry: creates modules on first request and steps them every
// frame in priority order (equal priorities in creation order).
class LoomkitEntry {
public:
    using ModuleFactory = std::unique_ptr<LoomkitModule> (*)();

    static void Update(float elapseSeconds, float realElapseSeconds);
    // Shuts every module down in list order, then forgets them.
    static void Shutdown();

    // The module behind interface T ("Loomkit::IFsmManager" gives class "Loomkit::FsmManager"),
    // created on first request. After the first call the module comes from a per-interface
    // slot, without building a name or allocating, until Shutdown.
    template <class T>
    static T* GetModule() {
        if (Slot<T>::s_SeenGeneration == s_Generation) return Slot<T>::s_Module;
        const Type& interfaceType = Type::Of<T>();
        if (!std::is_abstract_v<T> || interfaceType.Name().empty() ||
            interfaceType.Name().front() != 'I') {
            throw LoomkitException("You must get module by interface, but '" +
                                   interfaceType.FullName() + "' is not.");
        }
        return Remember<T>(dynamic_cast<T*>(GetModule(interfaceType, ModuleName<T>())));
    }

    // The module behind interface T if it has been created, else nullptr.
    template <class T>
    static T* FindModule() {
        if (Slot<T>::s_SeenGeneration == s_Generation) return Slot<T>::s_Module;
        T* module = dynamic_cast<T*>(FindModule(ModuleName<T>()));
        return module != nullptr ? Remember<T>(module) : nullptr;
    }

    // Makes a module class known to GetModule by its full name.
    template <class TModule>
    static void RegisterModuleType() {
        RegisterModuleType(Type::Of<TModule>().FullName(), []() -> std::unique_ptr<LoomkitModule> {
            return std::make_unique<TModule>();
        });
    }
    static void RegisterModuleType(const std::string& fullName, ModuleFactory factory);

    // Module full names in step order.
    static std::list<std::string> ModuleNames();

    // Moves on at every Shutdown: a module kept from an earlier generation is gone.
    static std::uint64_t Generation() { return s_Generation; }

private:
    // The module found for interface T, valid while its generation is the entry's generation
    // (modules only go all at once, in Shutdown).
    template <class T>
    struct Slot {
        static inline T* s_Module = nullptr;
        static inline std::uint64_t s_SeenGeneration = 0;
    };
    template <class T>
    static T* Remember(T* module) {
        if (module != nullptr) {
            Slot<T>::s_Module = module;
            Slot<T>::s_SeenGeneration = s_Generation;
        }
        return module;
    }

    struct Entry {
        std::string name;
        std::unique_ptr<LoomkitModule> module;
    };

    static LoomkitModule* GetModule(const Type& interfaceType);
    // Built once per interface: lookups happen every frame and must not allocate.
    template <class T>
    static const std::string& ModuleName() {
        static const std::string name = ModuleTypeName(Type::Of<T>());
        return name;
    }
    static LoomkitModule* GetModule(const Type& interfaceType, const std::string& moduleName);
    static LoomkitModule* FindModule(const std::string& moduleName);
    static LoomkitModule* CreateModule(const std::string& moduleName);
    static std::string ModuleTypeName(const Type& interfaceType);

    static std::list<Entry> s_LoomkitModules;
    static std::uint64_t s_Generation;
};

}  // namespace Loomkit
