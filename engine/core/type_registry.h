#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Classes known by name: registered once with their name, full (namespaced) name and the
// bases they may be created as; created by either name; asked whether one "is a" another.
class TypeRegistry {
public:
    struct TypeInfo {
        std::string name;
        std::string fullName;
        std::type_index type;
        std::vector<std::type_index> bases;  // every registered base, transitively
        std::function<void*()> create;       // a new T, or null when T is abstract
        std::function<void(void*)> destroy;
        std::unordered_map<std::type_index, std::function<void*(void*)>> upcasts;
        std::function<Component*(GameObject&)> addComponent;  // for component types
        const std::type_info* typeInfo = nullptr;
    };

    // Registers T with the bases listed; the bases of a base registered earlier count too.
    // A name already taken by another class, or a class already registered under other
    // names, throws std::logic_error; the same registration again is a no-op.
    template <class T, class... Bases>
    static const TypeInfo& Register(const std::string& name, const std::string& fullName = {});

    // By name or full name; nullptr when unknown.
    static const TypeInfo* Find(const std::string& name);
    template <class T>
    static const TypeInfo* Find() {
        return FindType(typeid(T));
    }
    static const TypeInfo* Find(const std::type_info& type) { return FindType(type); }
    static bool IsRegistered(const std::string& name) { return Find(name) != nullptr; }
    static bool IsA(const std::string& name, const std::string& baseName);
    template <class Base>
    static bool IsA(const std::string& name) {
        const TypeInfo* info = Find(name);
        return info != nullptr && HasBase(*info, typeid(Base));
    }
    // A new instance of the class registered under name, as Base. Throws std::invalid_argument
    // naming the class when it is unknown, abstract or not a Base.
    template <class Base>
    static std::unique_ptr<Base> Create(const std::string& name);
    // Adds the component registered under name to object (std::invalid_argument if unknown).
    static Component* AddComponent(GameObject& object, const std::string& name);
    // Registered names of every class that is a Base (Base itself excluded), in registration order.
    template <class Base>
    static std::vector<std::string> NamesOf() {
        return NamesOfType(typeid(Base));
    }
    static void Unregister(const std::string& name);

private:
    static TypeInfo& Insert(TypeInfo info);
    static const TypeInfo* FindType(std::type_index type);
    static bool HasBase(const TypeInfo& info, std::type_index base);
    static std::vector<std::string> NamesOfType(std::type_index base);
    static void* Upcast(const TypeInfo& info, void* object, std::type_index target);
    static const TypeInfo& Require(const std::string& name, std::type_index base,
                                   const char* baseName);
    template <class T>
    static void FillComponent(TypeInfo& info);
};

template <class T, class... Bases>
const TypeRegistry::TypeInfo& TypeRegistry::Register(const std::string& name,
                                                     const std::string& fullName) {
    static_assert((std::is_base_of_v<Bases, T> && ...),
                  "every base listed must be a base of the class");
    TypeInfo info{name,      fullName.empty() ? name : fullName, typeid(T), {}, {}, {}, {}, {},
                  &typeid(T)};
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = []() -> void* { return std::make_unique<T>().release(); };
        info.destroy = [](void* p) { std::unique_ptr<T> owned(static_cast<T*>(p)); };
    }
    info.upcasts.emplace(std::type_index(typeid(T)), [](void* p) { return p; });
    (info.upcasts.emplace(std::type_index(typeid(Bases)),
                          [](void* p) -> void* { return static_cast<Bases*>(static_cast<T*>(p)); }),
     ...);
    (info.bases.push_back(std::type_index(typeid(Bases))), ...);
    FillComponent<T>(info);
    return Insert(std::move(info));
}

template <class Base>
std::unique_ptr<Base> TypeRegistry::Create(const std::string& name) {
    static_assert(std::has_virtual_destructor_v<Base>,
                  "created classes are owned through a base with a virtual destructor");
    const TypeInfo& info = Require(name, typeid(Base), typeid(Base).name());
    return std::unique_ptr<Base>(static_cast<Base*>(Upcast(info, info.create(), typeid(Base))));
}

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {

template <class T>
void TypeRegistry::FillComponent(TypeInfo& info) {
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T> && !std::is_same_v<T, Transform>) {
        info.addComponent = [](GameObject& object) -> Component* {
            return object.AddComponent<T>();
        };
    }
}

}  // namespace engine
