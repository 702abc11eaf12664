/*
 * Passes a penalty footprint to the Pathfinder once it has been applied and while it is active.
 */
#include "engine/nav/nav_penalty_region.h"

#include "engine/core/transform.h"
#include "engine/nav/pathfinder.h"

namespace engine {

// The applied flag and mesh id are left at their defaults; sharing the id would let the copy alter
// the original's region.
NavPenaltyRegion::NavPenaltyRegion(const NavPenaltyRegion& other)
    : Behaviour(other),
      m_Points(other.m_Points),
      m_Penalty(other.m_Penalty),
      m_Tag(other.m_Tag),
      m_ApplyOnStart(other.m_ApplyOnStart) {}

NavPenaltyRegion::~NavPenaltyRegion() { Pathfinder::Unregister(*this); }

void NavPenaltyRegion::Apply() {
    // Remembered even while inactive, so that OnEnable can place the region later.
    m_Applied = true;
    if (IsActiveAndEnabled()) Pathfinder::RegionChanged(*this, true);
}

void NavPenaltyRegion::WorldCorners(std::vector<Vector3>& out) const {
    out.clear();
    const Transform& t = *GetTransform();
    for (const Vector3& p : m_Points) out.push_back(t.TransformPoint(p));
}

void NavPenaltyRegion::OnEnable() {
    if (m_Applied) Pathfinder::RegionChanged(*this, true);
}

void NavPenaltyRegion::Start() {
    if (m_ApplyOnStart) Apply();
}

void NavPenaltyRegion::OnDisable() { Pathfinder::RegionChanged(*this, false); }

}  // namespace engine
