#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace engine {

// A graph-update region: a convex footprint (corners in the object's local space) that makes
// walking across it dearer by Penalty and may set an area Tag. Apply puts the current values
// into the graph, replacing what this region applied before; disabling takes it out.
class NavPenaltyRegion : public Behaviour {
public:
    NavPenaltyRegion() = default;
    NavPenaltyRegion(const NavPenaltyRegion& other);
    ~NavPenaltyRegion() override;

    const std::vector<Vector3>& Points() const { return m_Points; }
    void Points(std::vector<Vector3> localCorners) { m_Points = std::move(localCorners); }
    int Penalty() const { return m_Penalty; }
    void Penalty(int penalty) { m_Penalty = penalty; }
    int Tag() const { return m_Tag; }
    // -1 keeps the ground's tag.
    void Tag(int tag) { m_Tag = tag; }
    bool Applied() const { return m_Applied; }
    // Apply by itself when it starts (regions set up in assets).
    bool ApplyOnStart() const { return m_ApplyOnStart; }
    void ApplyOnStart(bool apply) { m_ApplyOnStart = apply; }

    void Apply();
    // Corners in world space.
    void WorldCorners(std::vector<Vector3>& out) const;

    void OnDisable() override;
    void OnEnable() override;
    void Start() override;

private:
    friend class Pathfinder;
    std::vector<Vector3> m_Points;
    int m_Penalty = 0;
    int m_Tag = -1;
    bool m_ApplyOnStart = false;
    bool m_Applied = false;
    int m_MeshId = -1;
    int m_Generation = -1;
};

}  // namespace engine
