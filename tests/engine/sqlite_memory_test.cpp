/*
 * Takes blocks of several sizes through allocate, fill, grow, shrink, free and allocate again. The
 * sizes lie on both sides of 65536 bytes, the limit up to which a freed block is expected back.
 */
#include "engine/prefs/sqlite_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using engine::SqliteMemory;

TEST(SqliteMemory, BlocksHoldTheirSizeKeepTheirContentAndAreReused) {
    for (std::size_t size :
         {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{440}, std::size_t{4096},
          std::size_t{65536}, std::size_t{65537}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        void* block = SqliteMemory::Allocate(size);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
        EXPECT_GE(SqliteMemory::SizeOf(block), size);
        EXPECT_EQ(SqliteMemory::SizeOf(block), SqliteMemory::RoundUp(size));
        std::vector<unsigned char> pattern(size);
        // The factor 7 is odd, so the bytes run through all 256 values before they repeat, and a
        // copy shifted by a few bytes would not match.
        for (std::size_t i = 0; i < size; ++i) pattern[i] = static_cast<unsigned char>(i * 7);
        std::memcpy(block, pattern.data(), size);

        // Grown and shrunk again, the content up to the smaller size stays.
        void* grown = SqliteMemory::Reallocate(block, size * 3);
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(std::memcmp(grown, pattern.data(), size), 0);
        void* shrunk = SqliteMemory::Reallocate(grown, size);
        ASSERT_NE(shrunk, nullptr);
        EXPECT_EQ(std::memcmp(shrunk, pattern.data(), size), 0);
        SqliteMemory::Free(shrunk);

        // A freed block of a kept size comes back for the next request of that size.
        void* again = SqliteMemory::Allocate(size);
        // Above 65536 bytes a new address is allowed, so 65537 and 300000 are not compared.
        if (SqliteMemory::RoundUp(size) <= 65536) { EXPECT_EQ(again, shrunk); }
        SqliteMemory::Free(again);
    }
    SqliteMemory::Free(nullptr);
    // Starting from null, Reallocate acts as Allocate.
    void* fresh = SqliteMemory::Reallocate(nullptr, 8);
    EXPECT_NE(fresh, nullptr);
    SqliteMemory::Free(fresh);
}
