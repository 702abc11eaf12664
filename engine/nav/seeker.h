#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_tag_penalties.h"

namespace engine {

// Finds paths on the active graph for its object, with the object's own tag penalties.
class Seeker : public Behaviour {
public:
    Seeker() = default;
    NavTagPenalties& TagPenalties() { return m_Penalties; }
    const NavTagPenalties& TagPenalties() const { return m_Penalties; }
    // Smoothed corners from `from` to the walkable point nearest `to`; false without a path.
    bool StartPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const;

private:
    NavTagPenalties m_Penalties;
};

}  // namespace engine
