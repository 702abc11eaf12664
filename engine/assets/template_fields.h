#pragma once

#include "engine/assets/field_reader.h"
#include "engine/core/type_registry.h"

#include <functional>
#include <string>

namespace engine {

class Component;

// The field readers of component types that templates may hold. Register registers the
// type with the type registry too, so a template can add it by name.
class TemplateFields {
public:
    using Reader = std::function<void(FieldReader&, Component&)>;

    template <class T, class... Bases>
    static void Register(const std::string& name, std::function<void(FieldReader&, T&)> read,
                         const std::string& fullName = {}) {
        TypeRegistry::Register<T, Bases...>(name, fullName);
        Set(name, [read = std::move(read)](FieldReader& reader, Component& component) {
            read(reader, static_cast<T&>(component));
        });
    }
    // The full name of an engine type: "engine::" and its name.
    static std::string EngineName(const char* name) { return std::string("engine::") + name; }
    // The reader of a type by name or full name; nullptr when it has none.
    static const Reader* Find(const std::string& typeName);

private:
    static void Set(const std::string& name, Reader reader);
};

}  // namespace engine
