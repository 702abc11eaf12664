#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace WayFinding {

// A node of a point graph searched by AStart: its costs, the parent it was reached from and
// its neighbours.
class IPoint {
public:
    virtual ~IPoint() = default;
    float F() const { return G() + H(); }
    virtual float G() const = 0;
    virtual void G(float g) = 0;
    virtual float H() const = 0;
    virtual void H(float h) = 0;
    virtual IPoint* Parent() const = 0;
    virtual void Parent(IPoint* parent) = 0;
    // Reached from parent by a step costing g.
    void SetParent(IPoint* parent, float g) {
        Parent(parent);
        G(parent->G() + g);
    }
    virtual engine::Vector3 PointVec() const = 0;
    virtual const std::vector<IPoint*>& GetSurroundPoint() const = 0;
};

}  // namespace WayFinding
