/*
 * Builds a tiled walkable mesh with Recast and answers nearest-point and path queries on it with
 * Detour. Floors come first, because Begin sizes the tile grid from them; obstacles and regions
 * may change later and only mark the tiles they reach as dirty. The dirty flags drive both the
 * first scan, which can be spread over steps, and later repairs, which run together before a
 * query. A tile comes from NavTileCache when its inputs match an earlier build, otherwise it is
 * voxelized, eroded and turned into polygons. Penalties are stored in tiles as area numbers and
 * become costs only at query time.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/logger.h"
#include "engine/math/mathf.h"
#include "engine/nav/nav_tile_cache.h"

namespace engine {

namespace {

// Area numbers share one range: 0 is RC_NULL_AREA, 1 to 62 are entries of areaClasses and 63 is
// plain ground. All of them fit Detour's 64 areas, so Recast's numbers are passed on without
// remapping.
constexpr unsigned char kDefaultArea = RC_WALKABLE_AREA;
constexpr int kMaxAreaClasses = RC_WALKABLE_AREA - 1;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 4096;

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

struct Bounds2 {
    float minX, minZ, maxX, maxZ;
};

struct Obstacle {
    NavBox box;
    bool enabled;
};

// The corners are empty until SetRegion fills them, so live must be tested before CornerBounds is
// called.
struct Region {
    std::vector<Vector3> corners;
    int penalty;
    int tag;
    bool live;
};

// An entry's index plus one is the area number stored in built tiles, so entries may be appended
// but not moved or dropped.
struct AreaClass {
    int tag;
    int penalty;
};

// Smallest number of bits whose power of two reaches value: 1 gives 0, 5 gives 3 and 64 gives 6.
int NextPowerOfTwoBits(int value) {
    int bits = 0;
    while ((1 << bits) < value) ++bits;
    return bits;
}

// Axis-aligned footprint of the turned box, found by projecting both half sizes on each world
// axis. A box of 4 by 2 at yaw 90 has half sizes 2 and 1, which gives ex = 1 and ez = 2.
Bounds2 BoxBounds(const NavBox& box) {
    const float c = std::cos(box.yawDegrees * Mathf::Deg2Rad);
    const float s = std::sin(box.yawDegrees * Mathf::Deg2Rad);
    const float hx = box.size.x * 0.5f;
    const float hz = box.size.z * 0.5f;
    const float ex = std::abs(hx * c) + std::abs(hz * s);
    const float ez = std::abs(hx * s) + std::abs(hz * c);
    return {box.center.x - ex, box.center.z - ez, box.center.x + ex, box.center.z + ez};
}

// Needs at least one corner, since the first one seeds the bounds.
Bounds2 CornerBounds(const std::vector<Vector3>& corners) {
    Bounds2 b{corners[0].x, corners[0].z, corners[0].x, corners[0].z};
    for (const Vector3& p : corners) {
        b.minX = std::min(b.minX, p.x);
        b.minZ = std::min(b.minZ, p.z);
        b.maxX = std::max(b.maxX, p.x);
        b.maxZ = std::max(b.maxZ, p.z);
    }
    return b;
}

// An obstacle ready for cell tests: its turn precomputed.
struct PlacedBox {
    // Points into the obstacles vector, so it holds only until an obstacle is added; Gather
    // refills the list for every tile that is built.
    const NavBox* box;
    float cos;
    float sin;
    float bottom;
    float top;
};

PlacedBox Place(const NavBox& box) {
    return {&box, std::cos(box.yawDegrees * Mathf::Deg2Rad),
            std::sin(box.yawDegrees * Mathf::Deg2Rad), box.center.y - box.size.y * 0.5f,
            box.center.y + box.size.y * 0.5f};
}

// True if a character standing at height y would collide with the box. A box whose top is level
// with the floor, or whose underside is at least agentHeight above it, does not block.
bool InsideBox(const PlacedBox& p, float x, float y, float z, float agentHeight) {
    if (p.top <= y || p.bottom >= y + agentHeight) return false;
    const float dx = x - p.box->center.x;
    const float dz = z - p.box->center.z;
    // Turns the offset back by the yaw so that it can be compared with the unrotated half sizes.
    // For a 4 by 2 box at yaw 90, the offset (0, 1.5) becomes lx = -1.5, lz = 0 and is inside,
    // while (1.5, 0) becomes lz = 1.5 and is outside.
    const float lx = dx * p.cos - dz * p.sin;
    const float lz = dx * p.sin + dz * p.cos;
    return std::abs(lx) <= p.box->size.x * 0.5f && std::abs(lz) <= p.box->size.z * 0.5f;
}

// Shared edges count as touching. Gather and WriteTileKey both rely on this test, so a tile's key
// lists the same obstacles and regions that its build uses.
bool Touches(const Bounds2& a, const Bounds2& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}

// Convex polygon test that accepts either winding.
bool InsideConvex(const std::vector<Vector3>& corners, float x, float z) {
    // Side of the first edge that gives a clear answer; a point is inside when no other edge
    // disagrees. In the square (0,0), (2,0), (2,2), (0,2), the point (3,1) gives +2 on the first
    // edge and -2 on the second, so it is rejected.
    int sign = 0;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % n];
        const float cross = (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
        // A point on an edge's line has no side, so that edge gets no vote and points on the
        // border count as inside.
        if (std::abs(cross) < 1e-6f) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

}  // namespace

class NavMesh::Impl {
public:
    explicit Impl(NavBuildSettings s) : settings(s) {
        if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentRadius < 0 || s.tileCells < 8)
            throw std::invalid_argument(
                "nav build settings: cell sizes must be > 0, radius >= 0, tile >= 8 cells");
    }

    NavBuildSettings settings;
    std::vector<float> floorVerts;
    std::vector<int> floorTris;
    std::vector<unsigned char> floorAreas;
    std::vector<std::array<float, 5>> floorRects;  // min x, min z, max x, max z, y
    std::vector<Obstacle> obstacles;
    std::vector<Region> regions;
    std::vector<AreaClass> areaClasses;
    std::vector<PlacedBox> tileObstacles;
    std::vector<const Region*> tileRegions;
    // Scratch buffer for the cache key, kept as a member so that its storage is reused from tile
    // to tile.
    std::vector<float> tileKey;
    bool warnedAreaClasses = false;

    float origin[3] = {0, 0, 0};
    float top = 0;
    float tileSize = 0;
    int tilesX = 0;
    int tilesZ = 0;
    // One flag per tile, at index z * tilesX + x. pendingTiles is the number of flags set, so the
    // two must change together.
    std::vector<unsigned char> dirty;
    int pendingTiles = 0;
    // Counts every build, including repeated ones and tiles that turned out empty; Nearest only
    // asks whether it is still zero.
    int builtTiles = 0;
    bool begun = false;
    bool scanning = false;  // the first full build is still under way

    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    // Keeps a raw pointer to the mesh. Being declared after it, the query is destroyed first.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    // Passing false turns off Recast's logging and timers.
    rcContext context{false};

    // Both buffers are shared by every FindPath call, so path queries on one mesh must not
    // overlap.
    mutable std::array<dtPolyRef, kMaxPathPolys> pathPolys{};
    mutable std::array<float, kMaxCorners * 3> cornerBuffer{};

    // Margin of neighbouring ground voxelized around each tile, so that erosion and region
    // building see past its edge and adjoining tiles meet. The default settings give 6 + 3 = 9
    // cells, or 1.8 world units.
    int BorderCells() const { return ErodeCells() + 3; }
    int ErodeCells() const {
        // The small subtraction stops a rounding error in the division from adding a cell: a
        // quotient of 5.00001 stays 5, while 1.1 / 0.2 = 5.5 still rounds up to 6.
        return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize - 1e-4f));
    }

    // Fixes the grid from the floor's bounds and marks every tile for building. Calling it again
    // replaces the mesh and starts a new scan, while floors, obstacles, regions and area classes
    // are kept.
    void Begin() {
        if (floorVerts.empty())
            throw std::logic_error("nav mesh: no floor to build on (AddFloor first)");
        float minX = floorVerts[0], minY = floorVerts[1], minZ = floorVerts[2];
        float maxX = minX, maxY = minY, maxZ = minZ;
        for (std::size_t i = 0; i < floorVerts.size(); i += 3) {
            minX = std::min(minX, floorVerts[i]);
            maxX = std::max(maxX, floorVerts[i]);
            minY = std::min(minY, floorVerts[i + 1]);
            maxY = std::max(maxY, floorVerts[i + 1]);
            minZ = std::min(minZ, floorVerts[i + 2]);
            maxZ = std::max(maxZ, floorVerts[i + 2]);
        }
        origin[0] = minX;
        // The margin of 1 below, and of a character's height plus 1 above, keeps every floor
        // strictly inside the voxel volume.
        origin[1] = minY - 1.0f;
        origin[2] = minZ;
        top = maxY + settings.agentHeight + 1.0f;
        tileSize = static_cast<float>(settings.tileCells) * settings.cellSize;
        // A floor 50 wide with tiles of 48 * 0.2 = 9.6 needs ceil(5.2) = 6 tiles; the last one
        // reaches past the floor's edge.
        tilesX = std::max(1, static_cast<int>(std::ceil((maxX - minX) / tileSize)));
        tilesZ = std::max(1, static_cast<int>(std::ceil((maxZ - minZ) / tileSize)));

        // Tile and polygon indexes share 22 bits of Detour's 32-bit reference, leaving the 10 salt
        // bits that its init demands. A grid of 100 tiles takes 7 bits, which leaves 15 bits, or
        // 32768 polygons, per tile.
        const int tileBits = std::min(NextPowerOfTwoBits(tilesX * tilesZ), 14);
        const int polyBits = 22 - tileBits;
        dtNavMeshParams params{};
        params.orig[0] = origin[0];
        params.orig[1] = origin[1];
        params.orig[2] = origin[2];
        params.tileWidth = tileSize;
        params.tileHeight = tileSize;
        params.maxTiles = 1 << tileBits;
        params.maxPolys = 1 << polyBits;
        mesh.reset(dtAllocNavMesh());
        query.reset(dtAllocNavMeshQuery());
        if (!mesh || dtStatusFailed(mesh->init(&params)) || !query ||
            dtStatusFailed(query->init(mesh.get(), kQueryNodes)))
            throw std::runtime_error("nav mesh: cannot set up the tile grid");
        dirty.assign(static_cast<std::size_t>(tilesX * tilesZ), 1);
        pendingTiles = tilesX * tilesZ;
        builtTiles = 0;
        begun = true;
        scanning = true;
    }

    // Builds marked tiles while another() says there is room for one more.
    template <class Another>
    bool StepWhile(Another another) {
        // Lets a stepped build start without an explicit BeginBuild.
        if (!begun) Begin();
        for (std::size_t i = 0; i < dirty.size() && pendingTiles > 0; ++i) {
            if (!dirty[i]) continue;
            // Asked only once a dirty tile has been found, so clean tiles use up none of the
            // allowance.
            if (!another()) break;
            BuildTile(static_cast<int>(i) % tilesX, static_cast<int>(i) / tilesX);
            // Cleared only after BuildTile returns: if it throws, the tile stays marked and a
            // later step tries it again.
            dirty[i] = 0;
            --pendingTiles;
            ++builtTiles;
        }
        // Set back only when nothing is pending, so a tile marked again during the scan must also
        // be rebuilt before the scan counts as finished.
        if (pendingTiles == 0) scanning = false;
        return pendingTiles == 0;
    }

    bool Step(int maxTiles) {
        return StepWhile([&maxTiles] { return maxTiles-- > 0; });
    }

    // At least one tile; then another only while the slowest tile of this call still fits.
    bool StepFor(std::chrono::nanoseconds budget) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + budget;
        Clock::time_point last{};
        Clock::duration slowest{};
        // Each call after the first measures the tile just built. With a budget of 5 ms and tiles
        // of 2 ms, the check at 2 ms passes (2 + 2 <= 5) and the one at 4 ms fails (4 + 2 > 5), so
        // two tiles are built.
        return StepWhile([&] {
            const Clock::time_point now = Clock::now();
            if (last == Clock::time_point{}) {
                last = now;
                return true;
            }
            slowest = std::max(slowest, now - last);
            last = now;
            return now + slowest <= end;
        });
    }

    void MarkDirty(const Bounds2& b) {
        // Before Begin there is no grid to mark, and Begin marks every tile anyway.
        if (!begun) return;
        // A tile also reads its border, so a change just outside it matters too. With the origin
        // at 0 and default settings, a box from x = 10 to 11 grows to 8.2 to 12.8 and marks tile 0
        // as well as tile 1, although it lies wholly in tile 1.
        const float grow = static_cast<float>(BorderCells()) * settings.cellSize;
        const int x0 =
            std::max(0, static_cast<int>(std::floor((b.minX - grow - origin[0]) / tileSize)));
        const int z0 =
            std::max(0, static_cast<int>(std::floor((b.minZ - grow - origin[2]) / tileSize)));
        const int x1 = std::min(
            tilesX - 1, static_cast<int>(std::floor((b.maxX + grow - origin[0]) / tileSize)));
        const int z1 = std::min(
            tilesZ - 1, static_cast<int>(std::floor((b.maxZ + grow - origin[2]) / tileSize)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                unsigned char& d = dirty[static_cast<std::size_t>(z * tilesX + x)];
                // Tiles already marked are not counted twice, which keeps pendingTiles equal to
                // the number of flags set.
                if (!d) {
                    d = 1;
                    ++pendingTiles;
                }
            }
    }

    // A change only marks the tiles it touches; they are rebuilt together before the next query,
    // so that many changes in one frame (a world torn down) cost one rebuild or none.
    void Changed(const Bounds2& b) { MarkDirty(b); }

    // Repairs all dirty tiles at once, the grid's size being the most there can be. During the
    // first scan it does nothing: otherwise a single query would finish the whole scan in one
    // call, so queries then see only the tiles built so far.
    void Refresh() {
        if (begun && !scanning && pendingTiles > 0) Step(tilesX * tilesZ);
    }

    // Gives the area number for a tag and penalty mix, adding a class when the mix is new. No tag
    // and tag 0 are treated alike, and either one without a penalty is plain ground.
    unsigned char AreaFor(int tag, int penalty) {
        if (tag <= 0 && penalty == 0) return kDefaultArea;
        const int t = std::max(tag, 0);
        for (std::size_t i = 0; i < areaClasses.size(); ++i)
            if (areaClasses[i].tag == t && areaClasses[i].penalty == penalty)
                return static_cast<unsigned char>(i + 1);
        if (static_cast<int>(areaClasses.size()) < kMaxAreaClasses) {
            areaClasses.push_back({t, penalty});
            return static_cast<unsigned char>(areaClasses.size());
        }
        if (!warnedAreaClasses) {
            Logger::Warning("nav mesh: more than " + std::to_string(kMaxAreaClasses) +
                            " distinct tag/penalty mixes; using the nearest existing one");
            warnedAreaClasses = true;
        }
        // With the table full, the class with the closest penalty stands in, whatever its tag; on
        // a tie the earlier entry wins.
        std::size_t best = 0;
        for (std::size_t i = 1; i < areaClasses.size(); ++i)
            if (std::abs(areaClasses[i].penalty - penalty) <
                std::abs(areaClasses[best].penalty - penalty))
                best = i;
        return static_cast<unsigned char>(best + 1);
    }

    // Only the obstacles and regions over this tile take part.
    void Gather(const rcCompactHeightfield& chf) {
        const Bounds2 tile{chf.bmin[0], chf.bmin[2],
                           chf.bmin[0] + static_cast<float>(chf.width) * chf.cs,
                           chf.bmin[2] + static_cast<float>(chf.height) * chf.cs};
        tileObstacles.clear();
        for (const Obstacle& o : obstacles)
            if (o.enabled && Touches(BoxBounds(o.box), tile)) tileObstacles.push_back(Place(o.box));
        tileRegions.clear();
        for (const Region& r : regions)
            if (r.live && Touches(CornerBounds(r.corners), tile)) tileRegions.push_back(&r);
    }

    // Runs over the cells twice per build: once to block those under obstacles and, after erosion,
    // once to give the remaining ones their region's area.
    void MarkCells(rcCompactHeightfield& chf, bool obstaclesPass) {
        if (obstaclesPass ? tileObstacles.empty() : tileRegions.empty()) return;
        for (int z = 0; z < chf.height; ++z)
            for (int x = 0; x < chf.width; ++x) {
                const rcCompactCell& cell = chf.cells[x + z * chf.width];
                // Cells are tested at their centre, hence the half cell.
                const float wx = chf.bmin[0] + (static_cast<float>(x) + 0.5f) * chf.cs;
                const float wz = chf.bmin[2] + (static_cast<float>(z) + 0.5f) * chf.cs;
                for (unsigned int i = cell.index, n = cell.index + cell.count; i < n; ++i) {
                    // Blocked or eroded cells stay blocked; without this the region pass would
                    // overwrite them with a walkable area.
                    if (chf.areas[i] == RC_NULL_AREA) continue;
                    const float wy = chf.bmin[1] + static_cast<float>(chf.spans[i].y) * chf.ch;
                    if (obstaclesPass)
                        MarkObstacle(chf.areas[i], wx, wy, wz);
                    else
                        MarkRegions(chf.areas[i], wx, wz);
                }
            }
    }

    void MarkObstacle(unsigned char& area, float x, float y, float z) const {
        for (const PlacedBox& o : tileObstacles)
            if (InsideBox(o, x, y, z, settings.agentHeight)) {
                area = RC_NULL_AREA;
                return;
            }
    }

    // Penalties of overlapping regions add up, while the tag comes from the last tagged region in
    // id order. Regions of 1000 with tag 2 and 500 without a tag give penalty 1500 and tag 2.
    void MarkRegions(unsigned char& area, float x, float z) {
        int penalty = 0;
        int tag = -1;
        for (const Region* r : tileRegions) {
            if (!InsideConvex(r->corners, x, z)) continue;
            penalty += r->penalty;
            if (r->tag >= 0) tag = r->tag;
        }
        area = AreaFor(tag, penalty);
    }

    void BuildTile(int tx, int tz) {
        const dtTileRef old = mesh->getTileRefAt(tx, tz, 0);
        // Detour refuses a tile at an occupied grid position, so the old one has to go first. If
        // the build then fails, the place stays empty until a later attempt succeeds.
        if (old) mesh->removeTile(old, nullptr, nullptr);
        float bmin[3];
        float bmax[3];
        TileBounds(tx, tz, bmin, bmax);
        // The key must be written before the build, because the build can append to areaClasses,
        // which are part of it.
        WriteTileKey(tx, tz, bmin, bmax);
        if (const NavTileCache::Tile* cached = NavTileCache::Find(tileKey)) {
            // Restores the classes that the cached build had added, since its polygons refer to
            // them by number. The key matched on the classes known before, so the restored list
            // begins with the same entries and numbers in other tiles stay valid.
            ReadAreaClasses(cached->areaClassesAfter);
            AddTileData(tx, tz, cached->data);
            return;
        }
        NavTileCache::Tile built;
        built.data = BuildTileData(tx, tz, bmin, bmax);
        WriteAreaClasses(built.areaClassesAfter);
        AddTileData(tx, tz, built.data);
        NavTileCache::Store(tileKey, std::move(built));
    }

    // Bounds of the tile including its border. With default settings a tile spans 48 + 2 * 9 = 66
    // cells, starting 1.8 units before its own corner.
    void TileBounds(int tx, int tz, float* bmin, float* bmax) const {
        const int border = BorderCells();
        const float cs = settings.cellSize;
        const int size = settings.tileCells + 2 * border;
        bmin[0] = origin[0] + static_cast<float>(tx) * tileSize - static_cast<float>(border) * cs;
        bmin[1] = origin[1];
        bmin[2] = origin[2] + static_cast<float>(tz) * tileSize - static_cast<float>(border) * cs;
        bmax[0] = bmin[0] + static_cast<float>(size) * cs;
        bmax[1] = top;
        bmax[2] = bmin[2] + static_cast<float>(size) * cs;
    }

    // Everything a tile's build reads: the settings, its bounds, the floor, the obstacles and
    // regions over it and the area classes known so far.
    void WriteTileKey(int tx, int tz, const float* bmin, const float* bmax) {
        std::vector<float>& k = tileKey;
        k.clear();
        k.insert(k.end(),
                 {settings.cellSize, settings.cellHeight, settings.agentRadius,
                  settings.agentHeight, settings.agentClimb, static_cast<float>(settings.tileCells),
                  static_cast<float>(tx), static_cast<float>(tz), bmin[0], bmin[1], bmin[2],
                  bmax[0], bmax[1], bmax[2], static_cast<float>(floorVerts.size())});
        k.insert(k.end(), floorVerts.begin(), floorVerts.end());
        for (int index : floorTris) k.push_back(static_cast<float>(index));
        for (unsigned char area : floorAreas) k.push_back(static_cast<float>(area));
        const Bounds2 tile{bmin[0], bmin[2], bmax[0], bmax[2]};
        for (const Obstacle& o : obstacles) {
            if (!o.enabled || !Touches(BoxBounds(o.box), tile)) continue;
            k.insert(k.end(), {-1.f, o.box.center.x, o.box.center.y, o.box.center.z, o.box.size.x,
                               o.box.size.y, o.box.size.z, o.box.yawDegrees});
        }
        for (const Region& r : regions) {
            if (!r.live || !Touches(CornerBounds(r.corners), tile)) continue;
            k.insert(k.end(), {-2.f, static_cast<float>(r.corners.size()),
                               static_cast<float>(r.penalty), static_cast<float>(r.tag)});
            for (const Vector3& c : r.corners) k.insert(k.end(), {c.x, c.z});
        }
        // The negative markers separate the variable-length lists. The floor needs only its vertex
        // count, as each floor adds a fixed 12 coordinates, 6 indexes and 2 areas.
        k.push_back(-3.f);
        for (const AreaClass& a : areaClasses)
            k.insert(k.end(), {static_cast<float>(a.tag), static_cast<float>(a.penalty)});
    }

    void WriteAreaClasses(std::vector<int>& out) const {
        out.clear();
        for (const AreaClass& a : areaClasses) out.insert(out.end(), {a.tag, a.penalty});
    }

    void ReadAreaClasses(const std::vector<int>& pairs) {
        areaClasses.clear();
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
            areaClasses.push_back({pairs[i], pairs[i + 1]});
    }

    void AddTileData(int tx, int tz, const std::vector<unsigned char>& bytes) {
        // A tile without walkable ground adds nothing, which leaves a hole in the mesh there.
        if (bytes.empty()) return;
        auto* data =
            static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
        if (data == nullptr) Fail(tx, tz, "tile data");
        std::copy(bytes.begin(), bytes.end(), data);
        if (dtStatusFailed(mesh->addTile(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA, 0,
                                         nullptr))) {
            // Ownership passes to the mesh only on success, so a refused tile is freed here.
            dtFree(data);
            Fail(tx, tz, "add tile");
        }
    }

    // The tile's detour data; empty when it has no walkable polygon.
    std::vector<unsigned char> BuildTileData(int tx, int tz, float* bmin, float* bmax) {
        const int border = BorderCells();
        const float cs = settings.cellSize;
        const float ch = settings.cellHeight;
        const int size = settings.tileCells + 2 * border;
        // Recast takes these limits in whole cells. The height rounds up and the climb rounds
        // down, so rounding never admits a lower gap or a higher step than the settings allow.
        const int walkableHeight =
            std::max(1, static_cast<int>(std::ceil(settings.agentHeight / ch)));
        const int walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));

        std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&context, *solid, size, size, bmin, bmax, cs, ch))
            Fail(tx, tz, "heightfield");
        if (!rcRasterizeTriangles(&context, floorVerts.data(),
                                  static_cast<int>(floorVerts.size() / 3), floorTris.data(),
                                  floorAreas.data(), static_cast<int>(floorAreas.size()), *solid,
                                  walkableClimb))
            Fail(tx, tz, "rasterize");

        std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
        if (!chf ||
            !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *chf))
            Fail(tx, tz, "compact heightfield");
        // The voxel columns are no longer needed once the compact form exists, so their memory is
        // returned before the later stages allocate theirs.
        solid.reset();
        Gather(*chf);
        // Obstacles must be cut out before the erosion, which then keeps the agent's radius clear
        // around them as well as along the floor's edge.
        MarkCells(*chf, true);
        if (!rcErodeWalkableArea(&context, ErodeCells(), *chf)) Fail(tx, tz, "erode");
        // Regions come after the erosion, so that a mix found only on eroded cells does not use up
        // an area class.
        MarkCells(*chf, false);
        if (!rcBuildDistanceField(&context, *chf)) Fail(tx, tz, "distance field");
        if (!rcBuildRegions(&context, *chf, border, 1, 64)) Fail(tx, tz, "regions");

        std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
        if (!contours ||
            !rcBuildContours(&context, *chf, 1.3f, static_cast<int>(12.0f / cs), *contours))
            Fail(tx, tz, "contours");
        if (contours->nconts == 0) return {};
        std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
        if (!polys || !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polys))
            Fail(tx, tz, "polygons");
        std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
        if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *chf, cs * 6.0f, ch, *detail))
            Fail(tx, tz, "detail");
        // Detour refuses to create a tile without polygons, so this case is returned as empty
        // rather than reported as a failure.
        if (polys->npolys == 0) return {};
        // The query filters include flag 1 only, so a polygon left at 0 would never be found or
        // crossed.
        for (int i = 0; i < polys->npolys; ++i)
            polys->flags[i] = polys->areas[i] == RC_NULL_AREA ? 0 : 1;

        dtNavMeshCreateParams params{};
        params.verts = polys->verts;
        params.vertCount = polys->nverts;
        params.polys = polys->polys;
        params.polyAreas = polys->areas;
        params.polyFlags = polys->flags;
        params.polyCount = polys->npolys;
        params.nvp = polys->nvp;
        params.detailMeshes = detail->meshes;
        params.detailVerts = detail->verts;
        params.detailVertsCount = detail->nverts;
        params.detailTris = detail->tris;
        params.detailTriCount = detail->ntris;
        // These three are in world units, unlike the cell counts passed to Recast above.
        params.walkableHeight = settings.agentHeight;
        params.walkableRadius = settings.agentRadius;
        params.walkableClimb = settings.agentClimb;
        params.tileX = tx;
        // Detour's tile y is the grid's z direction.
        params.tileY = tz;
        params.tileLayer = 0;
        // The polygon mesh carries the tile's bounds without the border, so these are used rather
        // than bmin and bmax.
        rcVcopy(params.bmin, polys->bmin);
        rcVcopy(params.bmax, polys->bmax);
        params.cs = cs;
        params.ch = ch;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) Fail(tx, tz, "tile data");
        std::vector<unsigned char> bytes(data, data + dataSize);
        dtFree(data);
        return bytes;
    }

    // The mesh rounds heights to whole cells; put points back on the floor they stand on.
    void OnFloor(float* p) const {
        const float slack = settings.cellSize * 2.0f;
        float best = p[1];
        // Floors further away than this are ignored, and without a match the height stays as it
        // was. Default settings allow 0.6 + 2 * 0.2 = 1 unit, so a point at 0.2 over a floor at 0
        // is set to 0.
        float bestGap = settings.agentClimb + settings.cellHeight * 2.0f;
        for (const auto& r : floorRects) {
            if (p[0] < r[0] - slack || p[0] > r[2] + slack || p[2] < r[1] - slack ||
                p[2] > r[3] + slack)
                continue;
            const float gap = std::abs(p[1] - r[4]);
            if (gap <= bestGap) {
                bestGap = gap;
                best = r[4];
            }
        }
        p[1] = best;
    }

    [[noreturn]] static void Fail(int tx, int tz, const char* step) {
        throw std::runtime_error("nav mesh: building tile (" + std::to_string(tx) + ", " +
                                 std::to_string(tz) + ") failed at " + step);
    }

    // Turns penalties into cost per unit walked: a region penalty of 2000 plus 3000 for its tag
    // gives 1 + 5000 / 1000 = 6. Because this happens per query, tag penalties can differ between
    // callers without rebuilding tiles.
    void Filter(const NavTagPenalties& penalties, dtQueryFilter& filter) const {
        filter.setIncludeFlags(1);
        filter.setAreaCost(kDefaultArea, 1.0f + static_cast<float>(penalties.Penalty(0)) /
                                                    settings.penaltyPerUnit);
        for (std::size_t i = 0; i < areaClasses.size(); ++i) {
            // A negative sum is raised to 0 below, since a cost under 1 would make Detour's
            // straight-line estimate exceed the true cost.
            const int cost = areaClasses[i].penalty + penalties.Penalty(areaClasses[i].tag);
            filter.setAreaCost(
                static_cast<int>(i + 1),
                1.0f + static_cast<float>(std::max(cost, 0)) / settings.penaltyPerUnit);
        }
    }

    // Nearest polygon, widening the search until it covers the whole mesh.
    bool Nearest(const float* pos, const dtQueryFilter& filter, dtPolyRef& ref,
                 float* nearest) const {
        if (!query || builtTiles == 0) return false;
        // On a grid of 6 by 6 tiles of 9.6 units the reach is 115.2, so half extents of 2, 8, 32
        // and 128 are tried before giving up.
        const float reach =
            std::max(static_cast<float>(tilesX), static_cast<float>(tilesZ)) * tileSize * 2.0f;
        float extents[3] = {2.0f, settings.agentHeight + 2.0f, 2.0f};
        for (;;) {
            ref = 0;
            query->findNearestPoly(pos, extents, &filter, &ref, nearest);
            if (ref) return true;
            if (extents[0] > reach) return false;
            extents[0] *= 4.0f;
            extents[2] *= 4.0f;
            extents[1] = std::max(extents[1], extents[0]);
        }
    }
};

NavMesh::NavMesh(NavBuildSettings settings) : m_Impl(std::make_unique<Impl>(settings)) {}
NavMesh::~NavMesh() = default;

const NavBuildSettings& NavMesh::Settings() const { return m_Impl->settings; }

// Only min.y sets the height; max.y is not read. Floors must be known before the build begins,
// because the grid is sized from them once.
void NavMesh::AddFloor(const Vector3& min, const Vector3& max) {
    if (m_Impl->begun)
        throw std::logic_error("nav mesh: the floor cannot change after the build has begun");
    // Written as negated comparisons so that NaN coordinates are rejected too.
    if (!(max.x > min.x) || !(max.z > min.z))
        throw std::invalid_argument("nav mesh floor: max must exceed min in x and z");
    const int base = static_cast<int>(m_Impl->floorVerts.size() / 3);
    const float y = min.y;
    const float verts[] = {min.x, y, min.z, min.x, y, max.z, max.x, y, max.z, max.x, y, min.z};
    m_Impl->floorVerts.insert(m_Impl->floorVerts.end(), std::begin(verts), std::end(verts));
    // Indexes are offset by the vertices already stored: the second floor starts at 4 and gets
    // triangles 4, 5, 6 and 4, 6, 7.
    const int tris[] = {base, base + 1, base + 2, base, base + 2, base + 3};
    m_Impl->floorTris.insert(m_Impl->floorTris.end(), std::begin(tris), std::end(tris));
    m_Impl->floorAreas.insert(m_Impl->floorAreas.end(), 2, RC_WALKABLE_AREA);
    m_Impl->floorRects.push_back({min.x, min.z, max.x, max.z, y});
}

// The id returned is the index in the list. Obstacles are never erased, so ids stay valid; to take
// one out, disable it.
int NavMesh::AddObstacle(const NavBox& box, bool enabled) {
    m_Impl->obstacles.push_back({box, enabled});
    if (enabled) m_Impl->Changed(BoxBounds(box));
    return static_cast<int>(m_Impl->obstacles.size()) - 1;
}

namespace {
template <typename Items>
auto& Checked(Items& items, int id, const char* what) {
    if (id < 0 || id >= static_cast<int>(items.size()))
        throw std::out_of_range(std::string("nav mesh: no ") + what + " with id " +
                                std::to_string(id));
    return items[static_cast<std::size_t>(id)];
}
}  // namespace

// Marks both the old and the new footprint, so the ground left behind opens up again. A disabled
// obstacle just stores its box, which takes effect when it is enabled.
void NavMesh::SetObstacle(int id, const NavBox& box) {
    Obstacle& o = Checked(m_Impl->obstacles, id, "obstacle");
    const Bounds2 before = BoxBounds(o.box);
    o.box = box;
    if (!o.enabled) return;
    m_Impl->MarkDirty(before);
    m_Impl->Changed(BoxBounds(box));
}

void NavMesh::SetObstacleEnabled(int id, bool enabled) {
    Obstacle& o = Checked(m_Impl->obstacles, id, "obstacle");
    if (o.enabled == enabled) return;
    o.enabled = enabled;
    m_Impl->Changed(BoxBounds(o.box));
}

bool NavMesh::ObstacleEnabled(int id) const {
    return Checked(m_Impl->obstacles, id, "obstacle").enabled;
}

int NavMesh::AddRegion(std::span<const Vector3> corners, int penalty, int tag) {
    // Starts as not live, so that SetRegion does not take the bounds of corners that are still
    // empty.
    m_Impl->regions.push_back({{}, 0, -1, false});
    const int id = static_cast<int>(m_Impl->regions.size()) - 1;
    SetRegion(id, corners, penalty, tag);
    return id;
}

// All checks come before the first change, so a rejected call leaves an existing region as it was.
// A negative tag means none, and setting a removed region brings it back under the same id.
void NavMesh::SetRegion(int id, std::span<const Vector3> corners, int penalty, int tag) {
    if (corners.size() < 3)
        throw std::invalid_argument("nav region " + std::to_string(id) +
                                    ": needs at least 3 corners");
    if (tag >= NavTagPenalties::kTagCount)
        throw std::out_of_range("nav region " + std::to_string(id) + ": tag " +
                                std::to_string(tag) + " is too large");
    Region& r = Checked(m_Impl->regions, id, "region");
    if (r.live) m_Impl->MarkDirty(CornerBounds(r.corners));
    r.corners.assign(corners.begin(), corners.end());
    r.penalty = penalty;
    r.tag = tag;
    r.live = true;
    m_Impl->Changed(CornerBounds(r.corners));
}

// The slot is kept so that the ids of later regions do not shift.
void NavMesh::RemoveRegion(int id) {
    Region& r = Checked(m_Impl->regions, id, "region");
    if (!r.live) return;
    r.live = false;
    m_Impl->Changed(CornerBounds(r.corners));
}

void NavMesh::BeginBuild() { m_Impl->Begin(); }

// At least one tile per call, so that a loop waiting for true makes progress even with a count of
// 0.
bool NavMesh::BuildStep(int maxTiles) { return m_Impl->Step(std::max(1, maxTiles)); }

bool NavMesh::BuildFor(std::chrono::nanoseconds budget) { return m_Impl->StepFor(budget); }

void NavMesh::Build() {
    BeginBuild();
    m_Impl->Step(m_Impl->tilesX * m_Impl->tilesZ);
}

// Stays true while later changes wait for their rebuild; HasPendingChanges reports those.
bool NavMesh::IsBuilt() const { return m_Impl->begun && !m_Impl->scanning; }

// Can fall during the scan, when a change marks a tile that was already built.
float NavMesh::BuildProgress() const {
    if (!m_Impl->begun) return 0.0f;
    if (!m_Impl->scanning) return 1.0f;
    const int total = m_Impl->tilesX * m_Impl->tilesZ;
    return std::max(0.0f,
                    static_cast<float>(total - m_Impl->pendingTiles) / static_cast<float>(total));
}

bool NavMesh::HasPendingChanges() const {
    return m_Impl->begun && !m_Impl->scanning && m_Impl->pendingTiles > 0;
}

void NavMesh::RebuildPending() { m_Impl->Refresh(); }

void NavMesh::UpdateBounds(const Vector3& min, const Vector3& max) {
    m_Impl->Changed({std::min(min.x, max.x), std::min(min.z, max.z), std::max(min.x, max.x),
                     std::max(min.z, max.z)});
}

// Leaves nearest untouched when it returns false. Area costs play no part here, so the filter sets
// only the polygon flag.
bool NavMesh::NearestPoint(const Vector3& position, Vector3& nearest) const {
    m_Impl->Refresh();
    dtQueryFilter filter;
    filter.setIncludeFlags(1);
    const float pos[3] = {position.x, position.y, position.z};
    float out[3];
    dtPolyRef ref = 0;
    if (!m_Impl->Nearest(pos, filter, ref, out)) return false;
    m_Impl->OnFloor(out);
    nearest = Vector3(out[0], out[1], out[2]);
    return true;
}

// Also returns true when the target cannot be reached: the corners then lead to the closest place
// found, so a caller that needs to arrive must compare the last corner with its target.
bool NavMesh::FindPath(const Vector3& from, const Vector3& to, const NavTagPenalties& penalties,
                       std::vector<Vector3>& corners) const {
    m_Impl->Refresh();
    corners.clear();
    dtQueryFilter filter;
    m_Impl->Filter(penalties, filter);
    const float a[3] = {from.x, from.y, from.z};
    const float b[3] = {to.x, to.y, to.z};
    float start[3];
    float end[3];
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    if (!m_Impl->Nearest(a, filter, startRef, start) || !m_Impl->Nearest(b, filter, endRef, end))
        return false;

    int polyCount = 0;
    dtNavMeshQuery& query = *m_Impl->query;
    if (dtStatusFailed(query.findPath(startRef, endRef, start, end, &filter,
                                      m_Impl->pathPolys.data(), &polyCount, kMaxPathPolys)) ||
        polyCount == 0)
        return false;
    const dtPolyRef last = m_Impl->pathPolys[static_cast<std::size_t>(polyCount - 1)];
    // On a partial path the end point is moved onto the last polygon reached, as the straight path
    // must end inside the polygons it is given.
    if (last != endRef) query.closestPointOnPoly(last, b, end, nullptr);

    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(start, end, m_Impl->pathPolys.data(), polyCount,
                                              m_Impl->cornerBuffer.data(), nullptr, nullptr,
                                              &cornerCount, kMaxCorners)))
        return false;
    for (int i = 0; i < cornerCount; ++i) {
        float* p = &m_Impl->cornerBuffer[static_cast<std::size_t>(i * 3)];
        m_Impl->OnFloor(p);
        corners.emplace_back(p[0], p[1], p[2]);
    }
    return !corners.empty();
}

// Counts tiles that hold polygons. Unused slots and tiles without walkable ground have no header,
// so the result can be below tilesX * tilesZ.
int NavMesh::TileCount() const {
    m_Impl->Refresh();
    if (!m_Impl->mesh) return 0;
    int count = 0;
    const dtNavMesh& mesh = *m_Impl->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) ++count;
    }
    return count;
}

int NavMesh::PolygonCount() const {
    m_Impl->Refresh();
    if (!m_Impl->mesh) return 0;
    int count = 0;
    const dtNavMesh& mesh = *m_Impl->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

}  // namespace engine
