#pragma once

#include "engine/core/component.h"
#include "engine/core/type_id.h"

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

// "Is this component a T, and where is its T?" answered from a table kept by type id: the
// first question for a pair of classes asks dynamic_cast, every later one is two array
// reads. A pointer adjustment from a component class to one of its bases is the same for
// every object of that class, which is what the table keeps. Main thread only, like the
// objects it looks at.
class ComponentCast {
public:
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_base_of_v<T, Component>) {
            return component;
        } else if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            if (component->DynamicTypeId() < 0) return dynamic_cast<T*>(component);
            return component->DynamicTypeId() == TypeId::Of<T>() ? static_cast<T*>(component)
                                                                 : nullptr;
        } else {
            const int dynamicType = component->DynamicTypeId();
            if (dynamicType < 0) return dynamic_cast<T*>(component);
            const int target = TypeId::Of<T>();
            std::int32_t offset = Offset(target, dynamicType);
            if (offset == kUnknown)
                offset = Learn(target, dynamicType, component, dynamic_cast<T*>(component));
            if (offset == kNone) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
        }
    }
    template <class T>
    static const T* As(const Component* component) {
        return As<T>(const_cast<Component*>(component));
    }

private:
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNone = kUnknown + 1;

    static std::int32_t Offset(int target, int dynamicType) {
        if (static_cast<std::size_t>(target) >= s_Offsets.size()) return kUnknown;
        const std::vector<std::int32_t>& row = s_Offsets[static_cast<std::size_t>(target)];
        if (static_cast<std::size_t>(dynamicType) >= row.size()) return kUnknown;
        return row[static_cast<std::size_t>(dynamicType)];
    }
    // Records what dynamic_cast found (typed, or null) for the pair and returns it as offset.
    static std::int32_t Learn(int target, int dynamicType, const void* component,
                              const void* typed);

    // s_Offsets[target][dynamic type]: from the Component to the T, kNone, or kUnknown.
    static inline std::vector<std::vector<std::int32_t>> s_Offsets;
};

}  // namespace engine
