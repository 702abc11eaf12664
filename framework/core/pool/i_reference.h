#pragma once

namespace Loomkit {

// Contract of every object the reference pool recycles: Clear returns it to its
// just-constructed state as far as its users rely on.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

}  // namespace Loomkit
