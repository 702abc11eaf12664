/*
 * Maps component types to their field readers and gives the same reader to ReferenceWalkers, so
 * loading a template and remapping a clone share one description of a type's fields.
 */
#include "engine/assets/template_fields.h"

#include "engine/core/reference_walkers.h"

#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, TemplateFields::Reader>& Readers() {
    static std::unordered_map<std::type_index, TemplateFields::Reader> readers;
    return readers;
}

}  // namespace

void TemplateFields::Set(const std::string& name, Reader reader) {
    // Register adds the type to the registry just before calling this, so the lookup needs no null
    // check.
    const std::type_index type = TypeRegistry::Find(name)->type;
    Readers().insert_or_assign(type, reader);
    // The same reader, walking only the reference fields, remaps clones.
    ReferenceWalkers::Register(type, [reader](Component& component, ReferenceVisitor& visitor) {
        FieldReader walker(visitor);
        reader(walker, component);
    });
}

const TemplateFields::Reader* TemplateFields::Find(const std::string& typeName) {
    const TypeRegistry::TypeInfo* info = TypeRegistry::Find(typeName);
    if (info == nullptr) return nullptr;
    auto found = Readers().find(info->type);
    // The pointer stays valid while the map grows; registering the type again replaces the reader
    // behind it.
    return found == Readers().end() ? nullptr : &found->second;
}

}  // namespace engine
