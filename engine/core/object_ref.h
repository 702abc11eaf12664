#pragma once

#include "engine/core/object.h"

namespace engine {

// A pointer to an engine object that reads as null once the object is destroyed.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* object)  // NOLINT: converts like a pointer
        : m_Object(object),
          m_Id(object ? static_cast<const Object*>(object)->GetInstanceID() : 0) {}

    T* Get() const {
        return Object::IsAlive(static_cast<const Object*>(m_Object), m_Id) ? m_Object : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The pointer as stored, alive or not (for remapping and comparisons only).
    T* Raw() const { return m_Object; }
    void Reset(T* object = nullptr) { *this = ObjectRef(object); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }

private:
    T* m_Object = nullptr;
    int m_Id = 0;
};

}  // namespace engine
