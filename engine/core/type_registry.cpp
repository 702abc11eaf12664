/*
 * Keeps one process-wide table of classes, found by short name, full name or type_index.
 * Registering a class flattens its ancestry: Insert copies the bases and casts of bases already in
 * the table into the new entry, so later "is a" questions and casts read that entry alone. This is
 * why a base has to be registered before the classes derived from it. Creation runs through
 * Require, which checks the class, and then Upcast, which relies on that check.
 */
#include "engine/core/type_registry.h"

#include <algorithm>

namespace engine {
namespace {

// `all` owns the entries in registration order. The maps hold plain pointers to them, which stay
// valid while the vector grows because each entry is its own allocation.
struct Types {
    std::vector<std::unique_ptr<TypeRegistry::TypeInfo>> all;
    std::unordered_map<std::string, TypeRegistry::TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeRegistry::TypeInfo*> byType;
};

Types& TheTypes() {
    static Types types;
    return types;
}

}  // namespace

TypeRegistry::TypeInfo& TypeRegistry::Insert(TypeInfo info) {
    Types& t = TheTypes();
    // Looked up by class before the names are checked; otherwise repeating a registration would
    // fail on its own names.
    if (auto existing = t.byType.find(info.type); existing != t.byType.end()) {
        if (existing->second->name == info.name && existing->second->fullName == info.fullName)
            return *existing->second;
        throw std::logic_error("type '" + info.name + "': the class is already registered as '" +
                               existing->second->name + "'");
    }
    // Both names are checked before anything is stored, so a throw leaves the table as it was.
    for (const std::string* key : {&info.name, &info.fullName}) {
        if (t.byName.count(*key) != 0)
            throw std::logic_error("type name '" + *key +
                                   "' is already registered for another class");
    }
    // Bases of bases count too; their upcasts are composed through the direct base.
    const std::vector<std::type_index> direct = info.bases;
    // Walks a copy, because the push_back below grows info.bases and would invalidate the
    // iteration.
    for (const std::type_index& base : direct) {
        auto found = t.byType.find(base);
        if (found == t.byType.end()) continue;  // an unregistered base counts only as itself
        const TypeInfo& baseInfo = *found->second;
        auto toBase = info.upcasts.at(base);
        for (const auto& [indirect, cast] : baseInfo.upcasts) {
            // Skips the base's cast to itself and ancestors reached by an earlier path, so the
            // first path found wins.
            if (info.upcasts.count(indirect) != 0) continue;
            // If C lists B and B has A, C's cast to A runs C to B, then B to A. Both casts are
            // captured by value, so they outlive the base's entry.
            info.upcasts.emplace(indirect, [toBase, cast](void* p) { return cast(toBase(p)); });
            info.bases.push_back(indirect);
        }
    }
    t.all.push_back(std::make_unique<TypeInfo>(std::move(info)));
    TypeInfo* stored = t.all.back().get();
    t.byName[stored->name] = stored;
    t.byName[stored->fullName] = stored;
    t.byType[stored->type] = stored;
    return *stored;
}

const TypeRegistry::TypeInfo* TypeRegistry::Find(const std::string& name) {
    const auto& byName = TheTypes().byName;
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeRegistry::TypeInfo* TypeRegistry::FindType(std::type_index type) {
    const auto& byType = TheTypes().byType;
    auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

// A class counts as its own base.
bool TypeRegistry::HasBase(const TypeInfo& info, std::type_index base) {
    return info.type == base ||
           std::find(info.bases.begin(), info.bases.end(), base) != info.bases.end();
}

bool TypeRegistry::IsA(const std::string& name, const std::string& baseName) {
    const TypeInfo* info = Find(name);
    const TypeInfo* base = Find(baseName);
    return info != nullptr && base != nullptr && HasBase(*info, base->type);
}

std::vector<std::string> TypeRegistry::NamesOfType(std::type_index base) {
    std::vector<std::string> names;
    for (const auto& info : TheTypes().all)
        if (info->type != base && HasBase(*info, base)) names.push_back(info->name);
    return names;
}

// at() throws std::out_of_range for a type that is not among the upcasts.
void* TypeRegistry::Upcast(const TypeInfo& info, void* object, std::type_index target) {
    return info.upcasts.at(target)(object);
}

// The entry returned is known to derive from `base` and to have a `create`. `baseName` is used in
// the message only when the base itself is not registered.
const TypeRegistry::TypeInfo& TypeRegistry::Require(const std::string& name, std::type_index base,
                                                    const char* baseName) {
    const TypeInfo* info = Find(name);
    if (info == nullptr) throw std::invalid_argument("type '" + name + "' is not registered");
    if (!HasBase(*info, base)) {
        const TypeInfo* baseInfo = FindType(base);
        throw std::invalid_argument("type '" + name + "' is not a " +
                                    (baseInfo ? baseInfo->name : std::string(baseName)));
    }
    if (!info->create)
        throw std::invalid_argument("type '" + name +
                                    "' cannot be created (abstract or no default constructor)");
    return *info;
}

Component* TypeRegistry::AddComponent(GameObject& object, const std::string& name) {
    const TypeInfo* info = Find(name);
    if (info == nullptr)
        throw std::invalid_argument("component type '" + name + "' is not registered");
    if (!info->addComponent)
        throw std::invalid_argument("type '" + name + "' is not a component that can be added");
    return info->addComponent(object);
}

// Either name removes the class under both. The owning entry goes last, since the map erasures
// read their keys from it; pointers and references to the entry end here.
void TypeRegistry::Unregister(const std::string& name) {
    Types& t = TheTypes();
    auto found = t.byName.find(name);
    if (found == t.byName.end()) return;
    TypeInfo* info = found->second;
    t.byName.erase(info->name);
    t.byName.erase(info->fullName);
    t.byType.erase(info->type);
    auto it =
        std::find_if(t.all.begin(), t.all.end(), [info](const auto& i) { return i.get() == info; });
    t.all.erase(it);
}

}  // namespace engine
