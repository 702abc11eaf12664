#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/nav/nav_box.h"
#include "engine/nav/nav_build_settings.h"
#include "engine/nav/nav_tag_penalties.h"

namespace engine {

// A tiled walkable mesh over floor rectangles, minus solid obstacle boxes (grown by the agent
// radius), with penalty/tag regions that make ground dearer without forbidding it. A change
// after the build marks the tiles it touches, and they are rebuilt together before the next
// query; the first full build can be spread over frames with BuildStep.
class NavMesh {
public:
    explicit NavMesh(NavBuildSettings settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavBuildSettings& Settings() const;

    // Geometry. The floor is fixed once a build has begun; obstacles and regions may change any
    // time.
    void AddFloor(const Vector3& min, const Vector3& max);
    int AddObstacle(const NavBox& box, bool enabled = true);
    void SetObstacle(int id, const NavBox& box);
    void SetObstacleEnabled(int id, bool enabled);
    bool ObstacleEnabled(int id) const;
    // A convex footprint (corners in order, y ignored) adding `penalty`; tag >= 0 also sets the
    // tag.
    int AddRegion(std::span<const Vector3> corners, int penalty, int tag = -1);
    void SetRegion(int id, std::span<const Vector3> corners, int penalty, int tag = -1);
    void RemoveRegion(int id);

    // Full build: BeginBuild, then BuildStep until it returns true (or Build for all at once).
    void BeginBuild();
    bool BuildStep(int maxTiles);
    // A step that takes about `budget` of time: at least one tile, then more while the slowest
    // tile of the step would still end within it.
    bool BuildFor(std::chrono::nanoseconds budget);
    void Build();
    bool IsBuilt() const;
    float BuildProgress() const;
    // Marks every tile that touches the box (world bounds) for rebuilding.
    void UpdateBounds(const Vector3& min, const Vector3& max);
    bool HasPendingChanges() const;
    // Rebuilds the marked tiles now (queries do it by themselves).
    void RebuildPending();

    // Queries. Both return false when no walkable ground is near.
    bool NearestPoint(const Vector3& position, Vector3& nearest) const;
    // Funnel-smoothed corners from `from` to `to` (both snapped to the mesh), the first and the
    // last included. When `to` cannot be reached the path ends at the closest reachable point.
    bool FindPath(const Vector3& from, const Vector3& to, const NavTagPenalties& penalties,
                  std::vector<Vector3>& corners) const;

    int TileCount() const;
    int PolygonCount() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
