#pragma once

#include "engine/core/object_ref.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_logic.h"

namespace LoomkitRuntime {

// A reference to one showing of a pooled entity: the logic object and the entity id it was
// shown under. It resolves to nullptr once that showing ends — the entity hidden, its object
// reused for another showing (a new id) or destroyed — so it never reaches whoever the pool
// hands the object to next. Keep these, not raw logic pointers, past the current frame.
template <class T = EntityLogic>
class EntityHandle {
public:
    EntityHandle() = default;
    // Empty for nullptr or a logic that is not showing.
    EntityHandle(T* logic)  // NOLINT: converts like a pointer
        : m_Logic(Showing(logic) ? logic : nullptr),
          m_EntityId(Showing(logic) ? logic->Entity()->Id() : 0) {}

    T* Get() const {
        T* logic = m_Logic.Get();
        return logic != nullptr && Showing(logic) && logic->Entity()->Id() == m_EntityId ? logic
                                                                                         : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The id of the showing this handle was taken from (0 when empty).
    int EntityId() const { return m_EntityId; }
    void Reset(T* logic = nullptr) { *this = EntityHandle(logic); }

    friend bool operator==(const EntityHandle& a, const EntityHandle& b) {
        return a.Get() == b.Get();
    }

private:
    static bool Showing(const T* logic) {
        return logic != nullptr && logic->Available() && logic->Entity() != nullptr;
    }

    engine::ObjectRef<T> m_Logic;
    int m_EntityId = 0;
};

}  // namespace LoomkitRuntime
