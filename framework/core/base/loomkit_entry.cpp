/*
 * Creates framework modules on demand, keeps them in a list ordered by priority, and drives their
 * updates and shutdown. GetModule turns an interface type into a module name, then returns the
 * listed module of that name or builds one with the factory registered for it. Shutdown empties
 * the list but not the factory table.
 */
#include "framework/core/base/loomkit_entry.h"

#include <map>
#include <utility>

#include "framework/core/base/module_catalog.h"

namespace Loomkit {

namespace {

constexpr std::string_view kFrameworkNamespace = "Loomkit";

// Built at first use, so types can be registered even while other files' globals are still being
// initialised.
std::map<std::string, LoomkitEntry::ModuleFactory>& ModuleFactories() {
    static std::map<std::string, LoomkitEntry::ModuleFactory> factories;
    return factories;
}

void RegisterCatalogOnce() {
    // The static initialiser makes the catalog register a single time, on the first module
    // creation; the comma expression only supplies a value to store.
    static const bool registered = (ModuleCatalog::RegisterAll(), true);
    (void)registered;
}

}  // namespace

std::list<LoomkitEntry::Entry> LoomkitEntry::s_LoomkitModules;
std::uint64_t LoomkitEntry::s_Generation = 1;

void LoomkitEntry::Update(float elapseSeconds, float realElapseSeconds) {
    // Inserting into a std::list keeps iterators valid, so a module may cause another to be
    // created from its Update. One placed later in the list is still updated in this pass, one
    // placed earlier from the next.
    for (Entry& entry : s_LoomkitModules) {
        entry.module->Update(elapseSeconds, realElapseSeconds);
    }
}

void LoomkitEntry::Shutdown() {
    // Each module is shut down while the whole list still exists, so it can still reach the
    // others.
    for (Entry& entry : s_LoomkitModules) { entry.module->Shutdown(); }
    // The remembered modules go stale before any is destroyed; a module looked up while they
    // are destroyed is not found.
    ++s_Generation;
    std::list<Entry> modules;
    modules.swap(s_LoomkitModules);
    modules.clear();
}

void LoomkitEntry::RegisterModuleType(const std::string& fullName, ModuleFactory factory) {
    // Registering a name again replaces its earlier factory.
    ModuleFactories()[fullName] = factory;
}

std::list<std::string> LoomkitEntry::ModuleNames() {
    std::list<std::string> names;
    for (const Entry& entry : s_LoomkitModules) { names.push_back(entry.name); }
    return names;
}

std::string LoomkitEntry::ModuleTypeName(const Type& interfaceType) {
    const std::string_view name = interfaceType.Name();
    // Drops the first character of the interface's name: IFooModule in Loomkit becomes
    // Loomkit::FooModule. The empty check matters because substr(1) on an empty name would throw.
    return std::string(interfaceType.Namespace()) +
           "::" + std::string(name.substr(name.empty() ? 0 : 1));
}

LoomkitModule* LoomkitEntry::GetModule(const Type& interfaceType) {
    return GetModule(interfaceType, ModuleTypeName(interfaceType));
}

LoomkitModule* LoomkitEntry::GetModule(const Type& interfaceType, const std::string& moduleName) {
    if (interfaceType.Namespace() != kFrameworkNamespace) {
        throw LoomkitException("You must get a Loomkit module, but '" + interfaceType.FullName() +
                               "' is not.");
    }
    if (LoomkitModule* module = FindModule(moduleName)) { return module; }
    return CreateModule(moduleName);
}

LoomkitModule* LoomkitEntry::FindModule(const std::string& moduleName) {
    for (Entry& entry : s_LoomkitModules) {
        if (entry.name == moduleName) { return entry.module.get(); }
    }
    return nullptr;
}

LoomkitModule* LoomkitEntry::CreateModule(const std::string& moduleName) {
    RegisterCatalogOnce();
    const auto& factories = ModuleFactories();
    const auto factory = factories.find(moduleName);
    if (factory == factories.end()) {
        throw LoomkitException("Can not find Loomkit module type '" + moduleName + "'.");
    }
    // A null factory and a factory that returns null end in the same exception.
    std::unique_ptr<LoomkitModule> module = factory->second ? factory->second() : nullptr;
    if (module == nullptr) {
        throw LoomkitException("Can not create module '" + moduleName + "'.");
    }
    // Taken before the unique_ptr is moved into the list; the pointer stays valid until the module
    // is destroyed.
    LoomkitModule* created = module.get();
    auto position = s_LoomkitModules.begin();
    // Stops at the first module of lower priority, so higher ones update first and equals keep
    // their creation order: adding 5 to 10, 5, 3 puts it between 5 and 3.
    while (position != s_LoomkitModules.end() &&
           position->module->Priority() >= created->Priority()) {
        ++position;
    }
    s_LoomkitModules.insert(position, Entry{moduleName, std::move(module)});
    return created;
}

}  // namespace Loomkit
