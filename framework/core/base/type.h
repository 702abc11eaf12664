#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/core/pool/i_reference.h"

namespace Loomkit {

// Runtime identity of a class: its full name (namespaces joined with "::"), whether it is
// abstract, whether it is a pool item and, for pool items, how to make a new one.
// There is one Type per class, so types compare by address; Of(typeid(x)) finds the same
// Type as Of<X>(). A class may name the owner type of the state machines it serves with a
// nested `FsmOwnerType` alias; StateOwnerType() reports it.
class Type {
public:
    using ReferenceFactory = IReference* (*)();

    struct Traits {
        bool isAbstract = false;
        bool isClass = true;
        bool isReference = false;
        ReferenceFactory factory = nullptr;
        const Type* stateOwnerType = nullptr;
    };

    template <class T>
    static const Type& Of();
    // The type of an object known only at run time. Traits are complete once Of<T>() has
    // been called for the class; before that the class counts as a concrete, non-creatable one.
    static const Type& Of(const std::type_info& info);

    const std::string& FullName() const { return m_FullName; }
    // The class name without its namespaces.
    std::string_view Name() const;
    std::string_view Namespace() const;
    std::type_index Index() const { return std::type_index(*m_Info); }
    const std::type_info& Info() const { return *m_Info; }
    bool IsAbstract() const { return m_Traits.isAbstract; }
    bool IsClass() const { return m_Traits.isClass; }
    bool IsReference() const { return m_Traits.isReference; }
    bool CanCreate() const { return m_Traits.factory != nullptr; }
    // A new instance, or nullptr when the class is abstract or not a pool item.
    IReference* CreateReference() const { return m_Traits.factory ? m_Traits.factory() : nullptr; }
    const Type* StateOwnerType() const { return m_Traits.stateOwnerType; }

    static std::string Demangle(const char* mangledName);

    Type(const std::type_info& info, std::string fullName, Traits traits);
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

private:
    static const Type& Register(const std::type_info& info, const Traits* traits);

    template <class T>
    static IReference* Create() {
        return new T();
    }

    template <class T>
    static const Type* StateOwnerTypeOf() {
        if constexpr (requires { typename T::FsmOwnerType; }) {
            return &Of<typename T::FsmOwnerType>();
        } else {
            return nullptr;
        }
    }

    const std::type_info* m_Info;
    std::string m_FullName;
    Traits m_Traits;
};

template <class T>
const Type& Type::Of() {
    using U = std::remove_cv_t<T>;
    static const Type& type = []() -> const Type& {
        Traits traits;
        traits.isAbstract = std::is_abstract_v<U>;
        traits.isClass = std::is_class_v<U>;
        traits.isReference = std::is_base_of_v<IReference, U>;
        if constexpr (std::is_base_of_v<IReference, U> && !std::is_abstract_v<U> &&
                      std::is_default_constructible_v<U>) {
            traits.factory = &Type::Create<U>;
        }
        traits.stateOwnerType = StateOwnerTypeOf<U>();
        return Register(typeid(U), &traits);
    }();
    return type;
}

}  // namespace Loomkit
