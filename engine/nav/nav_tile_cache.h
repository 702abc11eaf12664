#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Built walkable-mesh tiles by everything that went into them (settings, tile bounds, floor,
// the obstacles and regions over the tile, the area classes known before it). The same world
// built again — shown a second time, or a new game in the same process — takes its tiles from
// here instead of building them. Process-wide; bounded, forgotten all at once when full.
class NavTileCache {
public:
    struct Tile {
        std::vector<unsigned char> data;    // empty: the tile has no walkable polygon
        std::vector<int> areaClassesAfter;  // (tag, penalty) pairs known once the tile was built
    };

    // nullptr when the key was never stored.
    static const Tile* Find(const std::vector<float>& key);
    static void Store(const std::vector<float>& key, Tile tile);
    static void Clear();
    // Tiles handed out by Find since the start (or the last Clear).
    static long long Reused();

    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

private:
    struct Entry {
        std::vector<float> key;
        Tile tile;
    };
    static std::uint64_t Hash(const std::vector<float>& key);
    static std::unordered_map<std::uint64_t, std::vector<Entry>>& Entries();
};

}  // namespace engine
