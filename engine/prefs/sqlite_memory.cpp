/*
 * Gives SQLite an allocator that recycles small blocks. A request is rounded up to a size class
 * and served from that class's free list, or from malloc when the list is empty. The rounded size
 * is written in front of the block, and Free and Reallocate rely on it to find the block's way
 * back. One mutex guards all the lists, and listed blocks are not returned to the heap.
 */
#include "engine/prefs/sqlite_memory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kSmallest = 16;
constexpr std::size_t kLargest = 64 * 1024;
// From 16 (2^4) to 65536 (2^16): 16 - 4 + 1 = 13 classes.
constexpr std::size_t kClasses = std::countr_zero(kLargest) - std::countr_zero(kSmallest) + 1;
// In front of every block: its usable size. Keeps the block 16-byte aligned.
constexpr std::size_t kHeader = 16;

// Lies in the first bytes of a released block, so the list needs no memory of its own; even the
// smallest block has room for it.
struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> free{};
};

Lists& TheLists() {
    static Lists lists;
    return lists;
}

// Expects a power of two from kSmallest to kLargest: 64 gives 6 - 4 = 2.
std::size_t ClassOf(std::size_t rounded) {
    return static_cast<std::size_t>(std::countr_zero(rounded) - std::countr_zero(kSmallest));
}

std::size_t& SizeField(void* block) {
    return *reinterpret_cast<std::size_t*>(static_cast<char*>(block) - kHeader);
}

}  // namespace

std::size_t SqliteMemory::RoundUp(std::size_t size) {
    // Large sizes only go up to a multiple of 16, so 70001 becomes 70016, while 100 becomes 128
    // and 0 becomes 16.
    if (size > kLargest) return (size + 15) & ~std::size_t{15};
    return std::max(kSmallest, std::bit_ceil(size));
}

void* SqliteMemory::Allocate(std::size_t size) {
    const std::size_t rounded = RoundUp(size);
    if (rounded <= kLargest) {
        Lists& lists = TheLists();
        std::lock_guard lock(lists.mutex);
        FreeBlock*& head = lists.free[ClassOf(rounded)];
        if (head != nullptr) {
            FreeBlock* block = head;
            head = block->next;
            // The header still holds the size from the first allocation, which is the same for the
            // whole class.
            return block;
        }
    }
    // The list lock is already released here, so a slow malloc does not hold up other threads.
    char* raw = static_cast<char*>(std::malloc(kHeader + rounded));
    if (raw == nullptr) return nullptr;
    void* block = raw + kHeader;
    SizeField(block) = rounded;
    return block;
}

void SqliteMemory::Free(void* block) {
    if (block == nullptr) return;
    const std::size_t size = SizeField(block);
    if (size > kLargest) {
        std::free(static_cast<char*>(block) - kHeader);
        return;
    }
    Lists& lists = TheLists();
    std::lock_guard lock(lists.mutex);
    FreeBlock*& head = lists.free[ClassOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = head;
    head = freed;
}

void* SqliteMemory::Reallocate(void* block, std::size_t size) {
    if (block == nullptr) return Allocate(size);
    const std::size_t old = SizeField(block);
    // Growing from 100 to 120 bytes stays within the 128-byte block; shrinking to 60 moves to a
    // 64-byte one.
    if (RoundUp(size) == old) return block;
    void* moved = Allocate(size);
    // The old block stays valid and still belongs to the caller.
    if (moved == nullptr) return nullptr;
    std::memcpy(moved, block, std::min(old, size));
    Free(block);
    return moved;
}

std::size_t SqliteMemory::SizeOf(const void* block) {
    return block == nullptr ? 0 : SizeField(const_cast<void*>(block));
}

bool SqliteMemory::Install() {
    // The static runs this once, even with several threads calling; later calls get the first
    // result.
    static const bool installed = [] {
        static const sqlite3_mem_methods methods = {
            [](int size) { return Allocate(static_cast<std::size_t>(size)); },
            [](void* block) { Free(block); },
            [](void* block, int size) { return Reallocate(block, static_cast<std::size_t>(size)); },
            [](void* block) { return static_cast<int>(SizeOf(block)); },
            [](int size) { return static_cast<int>(RoundUp(static_cast<std::size_t>(size))); },
            [](void*) { return SQLITE_OK; },
            [](void*) {},
            nullptr,
        };
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    }();
    return installed;
}

}  // namespace engine
