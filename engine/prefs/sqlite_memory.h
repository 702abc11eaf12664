#pragma once

#include <cstddef>

namespace engine {

// The memory SQLite works in: blocks in power-of-two sizes that go back to a free list of
// their size when released and are handed out again, so that a save file written the same
// way once a second stops touching the heap once its working set is there. Blocks larger
// than the largest size go to the heap directly. Installed once, before the first
// connection opens; safe from any thread.
class SqliteMemory {
public:
    // Makes SQLite allocate here; false when SQLite was already in use (it then keeps its own).
    static bool Install();

    static void* Allocate(std::size_t size);
    static void Free(void* block);
    static void* Reallocate(void* block, std::size_t size);
    // The usable size of a block from Allocate.
    static std::size_t SizeOf(const void* block);
    // What Allocate(size) actually gives.
    static std::size_t RoundUp(std::size_t size);
};

}  // namespace engine
