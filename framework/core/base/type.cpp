/*
 * Keeps the process-wide table that gives each class a single Type, and splits demangled names
 * into namespace and class. Both forms of Of end in Register, which creates the entry on first
 * sight and fills in the traits when a caller supplies them.
 */
#include "framework/core/base/type.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

// The C++ runtime's demangler (Itanium ABI), declared here so that no platform header is needed.
namespace abi {
extern "C" char* __cxa_demangle(const char* mangledName, char* buffer, std::size_t* length,
                                int* status);
}

namespace Loomkit {

namespace {

struct Registry {
    std::mutex lock;
    // Held by pointer so that a Type keeps its address when the map rehashes; comparing types by
    // address depends on it.
    std::unordered_map<std::type_index, std::unique_ptr<Type>> types;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The position just after the "::" that ends the namespace part, ignoring any "::"
// inside template arguments or parentheses.
std::size_t NameStart(std::string_view fullName) {
    // Depth counts open brackets. For "A::B<C::D>" the first "::" sets start to 3 and the one
    // inside the brackets is skipped, so the name is "B<C::D>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && fullName[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return start;
}

}  // namespace

Type::Type(const std::type_info& info, std::string fullName, Traits traits)
    : m_Info(&info), m_FullName(std::move(fullName)), m_Traits(traits) {}

// With no traits to give, this leaves those of a known class untouched.
const Type& Type::Of(const std::type_info& info) { return Register(info, nullptr); }

const Type& Type::Register(const std::type_info& info, const Traits* traits) {
    Registry& registry = TheRegistry();
    // The mutex is not recursive: Of<T> works out the traits, including the owner type's own
    // registration, before it calls Register.
    std::lock_guard guard(registry.lock);
    std::unique_ptr<Type>& slot = registry.types[std::type_index(info)];
    if (!slot) {
        slot = std::make_unique<Type>(info, Demangle(info.name()), traits ? *traits : Traits{});
    } else if (traits) {
        // The class was first seen through typeid alone; its traits are filled in place, so
        // references already handed out see them.
        slot->m_Traits = *traits;
    }
    return *slot;
}

std::string Type::Demangle(const char* mangledName) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
    // On failure the raw name is used, so a Type still gets a name.
    if (demangled == nullptr) { return mangledName; }
    std::string name(demangled);
    // The demangler allocates the buffer with malloc, so it is freed with free, not delete.
    std::free(demangled);
    return name;
}

std::string_view Type::Name() const {
    return std::string_view(m_FullName).substr(NameStart(m_FullName));
}

std::string_view Type::Namespace() const {
    const std::size_t start = NameStart(m_FullName);
    // Drops the trailing "::": a start of 3 in "A::B" leaves "A". A class outside any namespace
    // has start 0 and gives an empty view.
    return start < 2 ? std::string_view() : std::string_view(m_FullName).substr(0, start - 2);
}

}  // namespace Loomkit
