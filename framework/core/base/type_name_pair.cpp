/*
 * Builds, prints and hashes the key made of a type and an optional name.
 */
#include "framework/core/base/type_name_pair.h"

#include <functional>

#include "framework/core/base/loomkit_exception.h"

namespace Loomkit {

TypeNamePair::TypeNamePair(const Loomkit::Type* type, std::string_view name)
    : m_Type(type), m_Name(name) {
    // Rejecting null here lets ToString dereference the type unchecked.
    if (type == nullptr) { throw LoomkitException("Type is invalid."); }
}

std::string TypeNamePair::ToString() const {
    return m_Name.empty() ? m_Type->FullName() : m_Type->FullName() + "." + m_Name;
}

std::size_t TypeNamePair::Hash::operator()(const TypeNamePair& key) const {
    // Hashing the address agrees with operator==, since each class has one Type.
    return std::hash<const void*>()(key.m_Type) * 31 + std::hash<std::string>()(key.m_Name);
}

}  // namespace Loomkit
