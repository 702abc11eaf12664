#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/nav/nav_build_settings.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_query_constraint.h"
#include "engine/nav/nav_tag_penalties.h"
#include "engine/routine/routine.h"

namespace engine {

class NavFloor;
class NavObstacle;
class NavPenaltyRegion;

// The active walkable graph of the scene: built (scanned) from the enabled NavFloor objects,
// the NavObstacle objects and the applied NavPenaltyRegions, and kept up to date locally when
// any of them changes afterwards.
class Pathfinder {
public:
    static const NavBuildSettings& Settings() { return s_Settings; }
    static void Settings(const NavBuildSettings& settings) { s_Settings = settings; }

    // Builds the graph at once.
    static void Scan();
    // A frame's share of a scan over frames: no frame spends more on it, loading screen or not.
    static constexpr std::chrono::microseconds kScanBudgetPerFrame{4000};
    static constexpr int kScanTilesPerFixedFrame = 8;
    // Builds it over frames, about `budget` of time a frame (kScanTilesPerFixedFrame tiles a
    // frame on a fixed frame time); ends when the graph is ready.
    static Routine ScanRoutine(std::chrono::microseconds budget = kScanBudgetPerFrame);
    // Builds it over frames, tilesPerFrame tiles at a time.
    static Routine ScanRoutine(int tilesPerFrame);
    static bool HasGraph() { return s_Mesh != nullptr; }
    static bool IsScanned() { return s_Mesh && s_Mesh->IsBuilt(); }
    // Bumped whenever walkable ground changes, so that followers find their paths again.
    static int GraphVersion() { return s_Version; }
    // Drops the graph (a scene cleared); components register again when enabled.
    static void Clear();

    // Nearest walkable point; false when there is no graph or no ground near.
    static bool GetNearest(Vector3 position, Vector3& nearest);
    // The same within the graphs the constraint allows; the scanned graph is graph 0.
    static bool GetNearest(Vector3 position, const NavQueryConstraint& constraint,
                           Vector3& nearest);
    static bool FindPath(Vector3 from, Vector3 to, const NavTagPenalties& penalties,
                         std::vector<Vector3>& corners);
    // Re-reads every obstacle inside the world box and rebuilds the tiles there.
    static void UpdateGraphs(Vector3 min, Vector3 max);
    static NavMesh* Mesh() { return s_Mesh.get(); }

private:
    friend class NavFloor;
    friend class NavObstacle;
    friend class NavPenaltyRegion;
    static void Register(NavFloor& floor);
    static void Unregister(NavFloor& floor);
    // Begins a scan and runs frameStep once a frame until the graph is ready.
    static Routine ScanOverFrames(std::function<bool(NavMesh&)> frameStep);
    static void ObstacleChanged(NavObstacle& obstacle, bool enabled);
    static void Unregister(NavObstacle& obstacle);
    static void RegionChanged(NavPenaltyRegion& region, bool live);
    static void Unregister(NavPenaltyRegion& region);
    static void Begin();
    static void PlaceObstacle(NavObstacle& obstacle, bool enabled);
    static void PlaceRegion(NavPenaltyRegion& region, bool live);
    static void Changed() { ++s_Version; }

    static NavBuildSettings s_Settings;
    static std::unique_ptr<NavMesh> s_Mesh;
    static int s_Generation;
    static int s_Version;
    static std::vector<NavFloor*> s_Floors;
    static std::vector<NavObstacle*> s_Obstacles;
    static std::vector<NavPenaltyRegion*> s_Regions;
};

}  // namespace engine
