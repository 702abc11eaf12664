#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/core/i_reference.h"

namespace Loomkit {

// Runtime identity of a class: its full name (namespaces joined with "::"), whether it is
// abstract, whether it is a pool item and, for pool items, how to make a new one.
// Type::Of<T>() hands out one instance per class, so types compare by address.
// A class may name the owner type of the state machines it serves with a nested
// `FsmOwnerType` alias; StateOwnerType() reports it.
class Type {
public:
    using ReferenceFactory = IReference* (*)();

    template <class T>
    static const Type& Of();

    const std::string& FullName() const { return m_FullName; }
    // The class name without its namespaces.
    std::string_view Name() const;
    std::string_view Namespace() const;
    std::type_index Index() const { return std::type_index(*m_Info); }
    const std::type_info& Info() const { return *m_Info; }
    bool IsAbstract() const { return m_IsAbstract; }
    bool IsClass() const { return m_IsClass; }
    bool IsReference() const { return m_IsReference; }
    bool CanCreate() const { return m_Factory != nullptr; }
    // A new instance, or nullptr when the class is abstract or not a pool item.
    IReference* CreateReference() const { return m_Factory ? m_Factory() : nullptr; }
    const Type* StateOwnerType() const { return m_StateOwnerType; }

    bool operator==(const Type& other) const { return this == &other; }

    // Parses the name the compiler gives a template argument.
    static std::string NameFromSignature(std::string_view signature);

private:
    Type(const std::type_info& info, std::string fullName, bool isAbstract, bool isClass, bool isReference,
         ReferenceFactory factory, const Type* stateOwnerType);

    template <class T>
    static std::string NameOf();
    template <class T>
    static IReference* Create();

    const std::type_info* m_Info;
    std::string m_FullName;
    bool m_IsAbstract;
    bool m_IsClass;
    bool m_IsReference;
    ReferenceFactory m_Factory;
    const Type* m_StateOwnerType;
};

template <class T>
std::string Type::NameOf() {
    return NameFromSignature(__PRETTY_FUNCTION__);
}

template <class T>
IReference* Type::Create() {
    return new T();
}

template <class T>
const Type* StateOwnerTypeOf() {
    if constexpr (requires { typename T::FsmOwnerType; }) {
        return &Type::Of<typename T::FsmOwnerType>();
    } else {
        return nullptr;
    }
}

template <class T>
const Type& Type::Of() {
    using U = std::remove_cv_t<T>;
    constexpr bool isReference = std::is_base_of_v<IReference, U>;
    constexpr bool creatable = isReference && !std::is_abstract_v<U> && std::is_default_constructible_v<U>;
    ReferenceFactory factory = nullptr;
    if constexpr (creatable) {
        factory = &Type::Create<U>;
    }
    static const Type type(typeid(U), NameOf<U>(), std::is_abstract_v<U>, std::is_class_v<U>,
                           isReference, factory, StateOwnerTypeOf<U>());
    return type;
}

}  // namespace Loomkit
