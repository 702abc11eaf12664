#pragma once

#include <cstdint>

#include "framework/core/base/loomkit_entry.h"

namespace Loomkit {

// A module, or something a module owns (a data module, an entity group), kept past the call
// that fetched it. Reads as null once the entry has shut its modules down, so a view that
// outlives them (a scene torn down after the framework) never reaches a destroyed one.
template <class T>
class ModuleRef {
public:
    ModuleRef() = default;
    ModuleRef(T* module)  // NOLINT: converts like a pointer
        : m_Module(module), m_Generation(LoomkitEntry::Generation()) {}

    T* Get() const { return m_Generation == LoomkitEntry::Generation() ? m_Module : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset(T* module = nullptr) { *this = ModuleRef(module); }

private:
    T* m_Module = nullptr;
    std::uint64_t m_Generation = 0;
};

}  // namespace Loomkit
