#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class TemplateBuilder;
class TemplateNodeBuilder;

// Reads the "fields" of one component in a template. A component type's field reader calls
// Field once per field it has; a field the template leaves out keeps its value. Values:
// numbers, booleans, texts, vectors ([x, y, z]), quaternions (Euler [x, y, z] in degrees),
// colours ("#RRGGBB[AA]" or [r, g, b, a]), enums by name, lists of any of these, and
// references: {"ref": "relative/path"} to an object of the same template (".." goes up,
// "" is the object itself) or {"template": "Templates/X"} to another template, read into a
// GameObject*, Transform*, a component pointer or an ObjectRef.
// A wrong value, an unknown enum name or a field no reader takes is a TemplateError.
class FieldReader {
public:
    struct Value {
        const void* json = nullptr;
        std::string path;
    };

    // A reader that only walks the reference fields (used to remap clones).
    explicit FieldReader(ReferenceVisitor& visitor);

    template <class T>
    void Field(std::string_view name, T& value) {
        if (m_Visitor != nullptr) {
            VisitValue(value);
        } else if (auto member = Member(name)) {
            ReadValue(*member, value);
        }
    }
    template <class E>
    void Field(std::string_view name, E& value,
               std::initializer_list<std::pair<std::string_view, E>> names) {
        static_assert(std::is_enum_v<E>);
        if (m_Visitor != nullptr) return;
        if (auto member = Member(name)) ReadEnum(*member, value, names);
    }
    template <class E>
    void Field(std::string_view name, std::vector<E>& values,
               std::initializer_list<std::pair<std::string_view, E>> names) {
        static_assert(std::is_enum_v<E>);
        if (m_Visitor != nullptr) return;
        if (auto member = Member(name)) {
            values.assign(ListSize(*member), E{});
            for (std::size_t i = 0; i < values.size(); ++i)
                ReadEnum(Element(*member, i), values[i], names);
        }
    }
    bool Has(std::string_view name) const;

    // A field read through a component's accessor pair; an absent field keeps the value.
    template <class C, class V>
    void Property(std::string_view name, C& component, V (C::*get)() const, void (C::*set)(V)) {
        V value = (component.*get)();
        Field(name, value);
        (component.*set)(value);
    }
    template <class C, class E>
    void EnumProperty(std::string_view name, C& component, E (C::*get)() const, void (C::*set)(E),
                      std::initializer_list<std::pair<std::string_view, E>> names) {
        E value = (component.*get)();
        Field(name, value, names);
        (component.*set)(value);
    }

private:
    friend class TemplateBuilder;
    friend class TemplateNodeBuilder;
    using Pick = std::function<Object*(GameObject&)>;
    using Assign = std::function<void(Object*)>;

    FieldReader(std::string file, const void* fields, std::string path, GameObject& owner,
                TemplateBuilder& builder);

    template <class T>
    void VisitValue(T& value) {
        if constexpr (std::is_pointer_v<T>) {
            if constexpr (std::is_base_of_v<Object, std::remove_pointer_t<T>>) (*m_Visitor)(value);
        } else if constexpr (IsObjectRef<T>::value) {
            (*m_Visitor)(value);
        } else if constexpr (IsVector<T>::value) {
            for (auto& element : value) VisitValue(element);
        }
    }
    template <class T>
    struct IsObjectRef : std::false_type {};
    template <class T>
    struct IsObjectRef<ObjectRef<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    std::optional<Value> Member(std::string_view name);
    std::size_t ListSize(const Value& value) const;
    Value Element(const Value& value, std::size_t index) const;
    [[noreturn]] void Fail(const Value& value, const std::string& expected) const;

    void ReadValue(const Value& v, bool& out);
    void ReadValue(const Value& v, int& out);
    void ReadValue(const Value& v, long long& out);
    void ReadValue(const Value& v, float& out);
    void ReadValue(const Value& v, double& out);
    void ReadValue(const Value& v, std::string& out);
    void ReadValue(const Value& v, Vector2& out);
    void ReadValue(const Value& v, Vector3& out);
    void ReadValue(const Value& v, Vector4& out);
    void ReadValue(const Value& v, Quaternion& out);
    void ReadValue(const Value& v, Color& out);
    template <class T>
    void ReadValue(const Value& v, std::vector<T>& out) {
        out.assign(ListSize(v), T{});
        for (std::size_t i = 0; i < out.size(); ++i) ReadValue(Element(v, i), out[i]);
    }
    template <class T>
    requires std::is_base_of_v<Object, T>
    void ReadValue(const Value& v, T*& out) {
        out = nullptr;
        Reference(
            v, PickFor<T>(), [&out](Object* o) { out = static_cast<T*>(o); }, TypeLabel<T>());
    }
    template <class T>
    void ReadValue(const Value& v, ObjectRef<T>& out) {
        out.Reset();
        Reference(
            v, PickFor<T>(), [&out](Object* o) { out.Reset(static_cast<T*>(o)); }, TypeLabel<T>());
    }
    template <class T>
    requires std::is_enum_v<T>
    void ReadValue(const Value& v, T& out) {
        long long number = 0;
        ReadValue(v, number);
        out = static_cast<T>(number);
    }
    template <class E>
    void ReadEnum(const Value& v, E& out,
                  std::initializer_list<std::pair<std::string_view, E>> names) {
        const std::string text = EnumText(v);
        for (const auto& [name, value] : names)
            if (name == text) {
                out = value;
                return;
            }
        std::string known;
        for (const auto& entry : names)
            known += (known.empty() ? "" : ", ") + std::string(entry.first);
        Fail(v, "one of " + known + ", got \"" + text + "\"");
    }
    std::string EnumText(const Value& v);

    template <class T>
    static Pick PickFor() {
        return [](GameObject& object) -> Object* {
            if constexpr (std::is_same_v<T, GameObject>) {
                return &object;
            } else {
                return FindComponent(object,
                                     [](Object* c) { return dynamic_cast<T*>(c) != nullptr; });
            }
        };
    }
    template <class T>
    static std::string TypeLabel() {
        const TypeRegistry::TypeInfo* info = TypeRegistry::Find<T>();
        return info ? info->name : Demangle(typeid(T).name());
    }
    static std::string Demangle(const char* name);
    static Object* FindComponent(GameObject& object, bool (*matches)(Object*));
    void Reference(const Value& v, Pick pick, Assign assign, const std::string& type);

    std::string m_File;
    const void* m_Fields = nullptr;
    std::string m_Path;
    GameObject* m_Owner = nullptr;
    TemplateBuilder* m_Builder = nullptr;
    ReferenceVisitor* m_Visitor = nullptr;
    std::vector<std::string> m_Read;
};

}  // namespace engine
