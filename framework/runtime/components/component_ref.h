#pragma once

#include <cstdint>

#include "framework/runtime/components/game_entry.h"

namespace LoomkitRuntime {

// A framework component kept by a view that fetched it once. Reads as the registered
// component of class T: none once it has left the registry (a component leaves when it is
// destroyed, before its scene frees it), so a view torn down with the game never reaches one
// whose modules are already gone. While the registry is unchanged a read is one comparison.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component)  // NOLINT: converts like a pointer
        : m_Component(component), m_Version(GameEntry::Version()) {}

    T* Get() const {
        if (m_Version != GameEntry::Version()) {
            m_Component = m_Component != nullptr ? GameEntry::GetComponent<T>() : nullptr;
            m_Version = GameEntry::Version();
        }
        return m_Component;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset(T* component = nullptr) { *this = ComponentRef(component); }

private:
    mutable T* m_Component = nullptr;
    mutable std::uint64_t m_Version = 0;
};

}  // namespace LoomkitRuntime
