/*
 * Keeps built tiles in a process-wide table, found by a hash of their key and then confirmed by
 * comparing the whole key. Find and Store share a byte count and a reuse count with Clear, without
 * any locking, so calls must not overlap between threads.
 */
#include "engine/nav/nav_tile_cache.h"

#include <cstring>
#include <utility>

namespace engine {

namespace {

std::size_t g_Bytes = 0;
long long g_Reused = 0;

bool SameKey(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

}  // namespace

std::unordered_map<std::uint64_t, std::vector<NavTileCache::Entry>>& NavTileCache::Entries() {
    static std::unordered_map<std::uint64_t, std::vector<Entry>> entries;
    return entries;
}

std::uint64_t NavTileCache::Hash(const std::vector<float>& key) {
    // FNV-1a over the bytes: keys compare bit for bit.
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
    for (std::size_t i = 0; i < key.size() * sizeof(float); ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

const NavTileCache::Tile* NavTileCache::Find(const std::vector<float>& key) {
    const auto bucket = Entries().find(Hash(key));
    if (bucket == Entries().end()) return nullptr;
    for (const Entry& entry : bucket->second) {
        if (SameKey(entry.key, key)) {
            ++g_Reused;
            // Points into the bucket's vector, so a later Store or Clear can invalidate it.
            return &entry.tile;
        }
    }
    return nullptr;
}

void NavTileCache::Store(const std::vector<float>& key, Tile tile) {
    const std::size_t bytes = key.size() * sizeof(float) + tile.data.size() +
                              tile.areaClassesAfter.size() * sizeof(int) + sizeof(Entry);
    // With 67,108,000 bytes counted, a 1,000-byte entry would pass the 67,108,864 limit:
    // everything is dropped and the count restarts at 1,000.
    if (g_Bytes + bytes > kMaxBytes) {
        Entries().clear();
        g_Bytes = 0;
    }
    std::vector<Entry>& bucket = Entries()[Hash(key)];
    // Different keys can share a hash, so only an equal key is replaced; others sit side by side
    // in the bucket.
    for (Entry& entry : bucket) {
        if (SameKey(entry.key, key)) {
            entry.tile = std::move(tile);
            return;
        }
    }
    bucket.push_back({key, std::move(tile)});
    g_Bytes += bytes;
}

void NavTileCache::Clear() {
    Entries().clear();
    g_Bytes = 0;
    g_Reused = 0;
}

long long NavTileCache::Reused() { return g_Reused; }

}  // namespace engine
