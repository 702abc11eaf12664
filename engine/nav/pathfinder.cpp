/*
 * Owns the single scene graph and carries component changes into it. Components add themselves to
 * static lists, with or without a mesh; a scan creates a new mesh and fills it from those lists.
 * Two counters do different jobs: the generation tells whether a component's mesh id belongs to
 * the current mesh, while the version tells path followers to search again. Later changes go
 * straight to the mesh under the stored id. The lists hold plain pointers, so components must
 * unregister before they die.
 */
#include "engine/nav/pathfinder.h"

#include "engine/time/time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/nav/nav_floor.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_penalty_region.h"

namespace engine {

NavBuildSettings Pathfinder::s_Settings;
std::unique_ptr<NavMesh> Pathfinder::s_Mesh;
int Pathfinder::s_Generation = 0;
int Pathfinder::s_Version = 0;
std::vector<NavFloor*> Pathfinder::s_Floors;
std::vector<NavObstacle*> Pathfinder::s_Obstacles;
std::vector<NavPenaltyRegion*> Pathfinder::s_Regions;

namespace {
// Shared scratch buffer, overwritten by each region placed.
std::vector<Vector3> s_Corners;

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    // Components report on every enable and disable, so repeats are expected here.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <class T>
void Drop(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
}  // namespace

void Pathfinder::Register(NavFloor& floor) { AddOnce(s_Floors, floor); }

void Pathfinder::Unregister(NavFloor& floor) { Drop(s_Floors, floor); }

void Pathfinder::ObstacleChanged(NavObstacle& obstacle, bool enabled) {
    AddOnce(s_Obstacles, obstacle);
    // Without a mesh, being listed is enough: Begin places the obstacle later.
    if (!s_Mesh) return;
    PlaceObstacle(obstacle, enabled);
    Changed();
}

void Pathfinder::Unregister(NavObstacle& obstacle) {
    Drop(s_Obstacles, obstacle);
    // An id from an earlier mesh could name some other obstacle in this one, so it is used only
    // when the generations match.
    if (s_Mesh && obstacle.m_Generation == s_Generation) {
        s_Mesh->SetObstacleEnabled(obstacle.m_MeshId, false);
        Changed();
    }
    obstacle.m_Generation = -1;
}

void Pathfinder::PlaceObstacle(NavObstacle& obstacle, bool enabled) {
    // First time in this mesh: add it and remember the id it got.
    if (obstacle.m_Generation != s_Generation) {
        obstacle.m_MeshId = s_Mesh->AddObstacle(obstacle.Box(), enabled);
        obstacle.m_Generation = s_Generation;
        return;
    }
    // The box is read again on enabling, since the object may have moved while disabled.
    if (enabled) s_Mesh->SetObstacle(obstacle.m_MeshId, obstacle.Box());
    s_Mesh->SetObstacleEnabled(obstacle.m_MeshId, enabled);
}

void Pathfinder::RegionChanged(NavPenaltyRegion& region, bool live) {
    AddOnce(s_Regions, region);
    if (!s_Mesh) return;
    PlaceRegion(region, live);
    Changed();
}

void Pathfinder::Unregister(NavPenaltyRegion& region) {
    Drop(s_Regions, region);
    if (s_Mesh && region.m_Generation == s_Generation) {
        s_Mesh->RemoveRegion(region.m_MeshId);
        Changed();
    }
    region.m_Generation = -1;
}

void Pathfinder::PlaceRegion(NavPenaltyRegion& region, bool live) {
    const bool placed = region.m_Generation == s_Generation;
    // Fewer than three corners enclose no area, so such a region is taken out like one that is
    // off.
    if (!live || !region.m_Applied || region.m_Points.size() < 3) {
        // The id and generation stay, so going live again uses SetRegion rather than AddRegion.
        if (placed) s_Mesh->RemoveRegion(region.m_MeshId);
        return;
    }
    region.WorldCorners(s_Corners);
    if (placed) {
        s_Mesh->SetRegion(region.m_MeshId, s_Corners, region.m_Penalty, region.m_Tag);
    } else {
        region.m_MeshId = s_Mesh->AddRegion(s_Corners, region.m_Penalty, region.m_Tag);
        region.m_Generation = s_Generation;
    }
}

void Pathfinder::Begin() {
    if (s_Floors.empty())
        throw std::logic_error("Pathfinder: nothing to scan (no enabled NavFloor in the scene)");
    s_Mesh = std::make_unique<NavMesh>(s_Settings);
    // Makes every id held by components stale, so the loops below add them all afresh.
    ++s_Generation;
    for (const NavFloor* floor : s_Floors) {
        Vector3 min, max;
        floor->Bounds(min, max);
        s_Mesh->AddFloor(min, max);
    }
    // Floors must all be in by now, because the mesh fixes them when the build begins.
    s_Mesh->BeginBuild();
    for (NavObstacle* o : s_Obstacles) PlaceObstacle(*o, o->IsActiveAndEnabled());
    for (NavPenaltyRegion* r : s_Regions) PlaceRegion(*r, r->IsActiveAndEnabled());
}

void Pathfinder::Scan() {
    Begin();
    while (!s_Mesh->BuildStep(1 << 20)) {}
    Changed();
}

Routine Pathfinder::ScanRoutine(std::chrono::microseconds budget) {
    // On a fixed frame time (headless runs, tests) the same command must play the same frames
    // on every machine, so a frame builds a fixed number of tiles; nobody watches those frames.
    if (Time::FixedFrameDelta() > 0.0f) return ScanRoutine(kScanTilesPerFixedFrame);
    return ScanOverFrames([budget](NavMesh& mesh) { return mesh.BuildFor(budget); });
}

Routine Pathfinder::ScanRoutine(int tilesPerFrame) {
    return ScanOverFrames([tilesPerFrame](NavMesh& mesh) { return mesh.BuildStep(tilesPerFrame); });
}

Routine Pathfinder::ScanOverFrames(std::function<bool(NavMesh&)> frameStep) {
    Begin();
    // A Clear or another scan between frames changes the generation, which ends this loop instead
    // of stepping a mesh it did not begin.
    const int generation = s_Generation;
    while (s_Mesh && s_Generation == generation && !frameStep(*s_Mesh)) co_yield nullptr;
    // Followers may have searched the unfinished graph; the new version makes them search again.
    Changed();
}

void Pathfinder::Clear() {
    s_Mesh.reset();
    ++s_Generation;
    Changed();
}

bool Pathfinder::GetNearest(Vector3 position, Vector3& nearest) {
    return s_Mesh && s_Mesh->NearestPoint(position, nearest);
}

bool Pathfinder::GetNearest(Vector3 position, const NavQueryConstraint& constraint,
                            Vector3& nearest) {
    return constraint.Includes(0) && GetNearest(position, nearest);
}

bool Pathfinder::FindPath(Vector3 from, Vector3 to, const NavTagPenalties& penalties,
                          std::vector<Vector3>& corners) {
    // Emptied so that the caller does not walk corners left from an earlier search.
    if (!s_Mesh) {
        corners.clear();
        return false;
    }
    return s_Mesh->FindPath(from, to, penalties, corners);
}

void Pathfinder::UpdateGraphs(Vector3 min, Vector3 max) {
    if (!s_Mesh) return;
    for (NavObstacle* o : s_Obstacles) {
        const NavBox box = o->Box();
        // The full longer side covers the box at any yaw: a 4 by 2 box reaches about 2.24 from its
        // centre to a corner, well within 4.
        const float reach = std::max(box.size.x, box.size.z);
        if (box.center.x + reach < min.x || box.center.x - reach > max.x ||
            box.center.z + reach < min.z || box.center.z - reach > max.z)
            continue;
        PlaceObstacle(*o, o->IsActiveAndEnabled());
    }
    // Marks the tiles even where no listed obstacle was found.
    s_Mesh->UpdateBounds(min, max);
    Changed();
}

}  // namespace engine
