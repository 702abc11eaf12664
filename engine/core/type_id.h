#pragma once

#include <typeinfo>

namespace engine {

// Small dense numbers for classes, handed out on first use and stable for the run: the
// index of a class in lookup tables where comparing type_info (a string compare) is too slow.
class TypeId {
public:
    template <class T>
    static int Of() {
        static const int id = Of(typeid(T));
        return id;
    }
    static int Of(const std::type_info& type);
};

}  // namespace engine
