/*
 * Recovers readable class names from compiler text and splits them into namespace and simple name.
 * NameFromSignature cuts the template argument out of a function signature, and the constructor
 * stores such a name in m_FullName. Name and Namespace both ask NameStart where the last top-level
 * "::" ends, so the two always agree on the split.
 */
#include "framework/core/type.h"

#include <utility>

namespace Loomkit {

Type::Type(const std::type_info& info, std::string fullName, bool isAbstract, bool isClass, bool isReference,
           ReferenceFactory factory, const Type* stateOwnerType)
    : m_Info(&info),
      m_FullName(std::move(fullName)),
      m_IsAbstract(isAbstract),
      m_IsClass(isClass),
      m_IsReference(isReference),
      m_Factory(factory),
      m_StateOwnerType(stateOwnerType) {}

namespace {

// The position just after the "::" that ends the namespace part, ignoring any "::"
// inside template arguments.
std::size_t NameStart(std::string_view fullName) {
    // With "A::B<C::D>" start becomes 3 and the inner "::" is skipped at depth 1, giving the name
    // "B<C::D>" and the namespace "A".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && fullName[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return start;
}

}  // namespace

std::string_view Type::Name() const {
    return std::string_view(m_FullName).substr(NameStart(m_FullName));
}

std::string_view Type::Namespace() const {
    const std::size_t start = NameStart(m_FullName);
    // NameStart returns 0 when there is no top-level "::", and start - 2 would then wrap around.
    return start < 2 ? std::string_view() : std::string_view(m_FullName).substr(0, start - 2);
}

std::string Type::NameFromSignature(std::string_view signature) {
    // GCC: "... [with T = Name; ...]" or "... [with T = Name]"; Clang: "... [T = Name]".
    std::size_t begin = signature.find("T = ");
    // A signature without the marker comes back whole.
    if (begin == std::string_view::npos) {
        return std::string(signature);
    }
    begin += 4;
    int depth = 0;
    std::size_t end = begin;
    // Only a "]" or ";" at depth 0 ends the name, so "[with T = A<int[2]>; ...]" yields
    // "A<int[2]>".
    for (; end < signature.size(); ++end) {
        const char c = signature[end];
        if (c == '<' || c == '(' || c == '[') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (c == ']' || c == ';') {
            if (depth == 0) {
                break;
            }
            if (c == ']') {
                --depth;
            }
        }
    }
    return std::string(signature.substr(begin, end - begin));
}

}  // namespace Loomkit
