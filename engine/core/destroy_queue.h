#pragma once

#include <cstddef>

namespace engine {

class Object;

// Objects waiting for Object::Destroy: destroyed when the frame ends, or once their delay in
// scaled time has passed.
class DestroyQueue {
public:
    static void Add(Object* object, float delay);
    // Destroys every object that is due, including those whose OnDestroy queued more.
    static void Flush();
    static std::size_t Pending();
    static void Clear();
};

}  // namespace engine
