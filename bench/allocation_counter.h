// Heap-allocation counting for the benchmark programs: every allocation of the program, on
// every thread, through whichever door it comes — new and new[] in all their forms (aligned
// ones too), malloc, calloc, realloc and the aligned C allocators, so that SQLite's and
// Recast's allocations count as much as our own.
//
// Header-only on purpose: the replacements below cannot be inline, and every benchmark program
// is built from a single .cpp file, so including this header from that file defines them
// exactly once per program. Never include it from a second file of the same program.
//
// The C allocation functions are replaced in the program itself, which the dynamic linker
// prefers over the C library's; they count, then call the C library's own allocator. C++'s
// operator new goes through malloc and aligned_alloc, so it is counted there. A sanitizer
// build keeps the sanitizer's allocator and counts nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <string>

namespace allocation_count {

// One counter a thread, written only by its thread (no locked instruction on the way),
// summed on reading. Threads beyond the slots share one atomic counter.
struct alignas(64) Slot {
    std::atomic<long long> count{0};
};
inline constexpr int kSlots = 256;
inline Slot g_Slots[kSlots];
inline std::atomic<int> g_SlotsTaken{0};
inline Slot g_Shared;
inline thread_local Slot* t_Slot = nullptr;

inline void CountOne() noexcept {
    Slot* slot = t_Slot;
    if (slot == nullptr) {
        const int taken = g_SlotsTaken.fetch_add(1, std::memory_order_relaxed);
        slot = taken < kSlots ? &g_Slots[taken] : &g_Shared;
        t_Slot = slot;
    }
    if (slot == &g_Shared)
        g_Shared.count.fetch_add(1, std::memory_order_relaxed);
    else
        slot->count.store(slot->count.load(std::memory_order_relaxed) + 1,
                          std::memory_order_relaxed);
}

inline long long Total() noexcept {
    long long total = g_Shared.count.load(std::memory_order_relaxed);
    const int taken = g_SlotsTaken.load(std::memory_order_relaxed);
    for (int i = 0; i < taken && i < kSlots; ++i)
        total += g_Slots[i].count.load(std::memory_order_relaxed);
    return total;
}

inline long long ThisThread() noexcept {
    return t_Slot != nullptr ? t_Slot->count.load(std::memory_order_relaxed) : 0;
}

// Every benchmark program includes this header, so the build type is noted here: it heads
// the output, and timings from anything but a Release build are not worth quoting.
#ifndef SALON_BUILD_TYPE
#define SALON_BUILD_TYPE "unknown"
#endif
inline const bool g_BuildTypeNoted = [] {
    benchmark::AddCustomContext("build type", SALON_BUILD_TYPE);
    return true;
}();

}  // namespace allocation_count

// Writes the allocations made during its lifetime into the state as per-iteration counters:
// `name` for every thread, `name`_main for the thread the benchmark runs on. The static
// members give the allocations so far, for benches that count over their own window.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state, const char* name = "allocs")
        : m_State(state), m_Name(name), m_Start(SoFar()), m_StartHere(SoFarThisThread()) {}
    ~AllocationCounter() {
        // Both read before the counters map and the name allocate.
        const auto all = static_cast<double>(SoFar() - m_Start);
        const auto here = static_cast<double>(SoFarThisThread() - m_StartHere);
        m_State.counters[m_Name] = benchmark::Counter(all, benchmark::Counter::kAvgIterations);
        m_State.counters[m_Name + "_main"] =
            benchmark::Counter(here, benchmark::Counter::kAvgIterations);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Every thread's allocations so far.
    static long long SoFar() noexcept { return allocation_count::Total(); }
    static long long SoFarThisThread() noexcept { return allocation_count::ThisThread(); }
    // False in a sanitizer build, where nothing is counted.
    static constexpr bool Counting() {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#else
        return true;
#endif
    }

private:
    benchmark::State& m_State;
    std::string m_Name;
    long long m_Start;
    long long m_StartHere;
};

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);

void* malloc(std::size_t size) noexcept {
    allocation_count::CountOne();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    allocation_count::CountOne();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) noexcept {
    allocation_count::CountOne();
    return __libc_realloc(pointer, size);
}
void free(void* pointer) noexcept { __libc_free(pointer); }
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    allocation_count::CountOne();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    allocation_count::CountOne();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    allocation_count::CountOne();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr) return ENOMEM;
    *out = pointer;
    return 0;
}
void* valloc(std::size_t size) noexcept {
    allocation_count::CountOne();
    return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
    allocation_count::CountOne();
    return __libc_pvalloc(size);
}
}
#endif
