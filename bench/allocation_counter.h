// Heap-allocation counting for the benchmark programs: replacements of the global allocation
// functions that count every allocation, and ways to read the count.
//
// Header-only on purpose: the replacement operators below cannot be inline, and every benchmark
// program is built from a single .cpp file, so including this header from that file defines
// them exactly once per program. Never include it from a second file of the same program.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Writes the allocations made during its lifetime into the state as a per-iteration counter.
// The static members give the allocations so far, for benches that count over their own window.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state, const char* name = "allocs")
        : m_State(state), m_Name(name), m_Start(SoFar()) {}
    ~AllocationCounter() {
        m_State.counters[m_Name] = benchmark::Counter(static_cast<double>(SoFar() - m_Start),
                                                      benchmark::Counter::kAvgIterations);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    static long long SoFar() noexcept { return s_Allocations.load(std::memory_order_relaxed); }

    static void* Counted(std::size_t size) noexcept {
        s_Allocations.fetch_add(1, std::memory_order_relaxed);
        return std::malloc(size == 0 ? 1 : size);
    }
    static void* CountedOrThrow(std::size_t size) {
        if (void* p = Counted(size)) return p;
        throw std::bad_alloc();
    }

private:
    static inline std::atomic<long long> s_Allocations{0};

    benchmark::State& m_State;
    const char* m_Name;
    long long m_Start;
};

// Every plain form of new and delete goes through malloc, so that they always match; GCC cannot
// see that these replace the global pair and warns about the malloc/free behind them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return AllocationCounter::CountedOrThrow(size); }
void* operator new[](std::size_t size) { return AllocationCounter::CountedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocationCounter::Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocationCounter::Counted(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
