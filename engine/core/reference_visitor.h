#pragma once

#include "engine/core/object.h"
#include "engine/core/object_ref.h"

#include <type_traits>
#include <vector>

namespace engine {

// Walks the object references a component holds, so that a clone can point them into
// itself. A component lists its reference fields in VisitReferences; the visitor may
// replace each one.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;
    virtual Object* Visit(Object* reference) = 0;

    template <class T>
    void operator()(T*& reference) {
        if (reference == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            reference = static_cast<T*>(Visit(reference));
        } else {
            Object* object = dynamic_cast<Object*>(reference);
            if (object != nullptr) reference = dynamic_cast<T*>(Visit(object));
        }
    }
    template <class T>
    void operator()(ObjectRef<T>& reference) {
        T* raw = reference.Get();
        (*this)(raw);
        reference.Reset(raw);
    }
    template <class T>
    void operator()(std::vector<T>& references) {
        for (auto& reference : references) (*this)(reference);
    }
};

}  // namespace engine
