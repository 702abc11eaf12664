// Large-number text and composite formatting, the two text paths every amount and label on
// screen takes. Reports the time per call and the heap allocations per call: the only one
// allowed is the returned text itself, and short texts fit in the string without any.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "framework/core/utility/big_number.h"
#include "framework/core/utility/utility_text.h"

namespace {

void BM_BigNumberToString(benchmark::State& state) {
    const double amounts[] = {999, 1234, 123456, 999999, 2500000, 1e15, 0.125, -5000};
    std::size_t i = 0;
    AllocationCounter allocations(state, "allocs/call");
    for (auto _ : state) {
        std::string text = Loomkit::BigNumber(amounts[i++ % 8]).ToString();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BigNumberToString);

void BM_FormatOneArgument(benchmark::State& state) {
    int value = 0;
    AllocationCounter allocations(state, "allocs/call");
    for (auto _ : state) {
        std::string text = Loomkit::Utility::Text::Format("Lv.{0}", ++value % 100);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatOneArgument);

void BM_FormatThreeArguments(benchmark::State& state) {
    int value = 0;
    AllocationCounter allocations(state, "allocs/call");
    for (auto _ : state) {
        ++value;
        std::string text =
            Loomkit::Utility::Text::Format("{0:00}:{1:00} {2}", value % 60, value % 24, "ok");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatThreeArguments);

// A result longer than the string's inline room: exactly one allocation, the result.
void BM_FormatThreeArgumentsLongText(benchmark::State& state) {
    int value = 0;
    AllocationCounter allocations(state, "allocs/call");
    for (auto _ : state) {
        ++value;
        std::string text = Loomkit::Utility::Text::Format("FPS: {0:.00} ({1:.00} ms) {2}",
                                                          59.94 + value % 3, 16.683, "frame");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatThreeArgumentsLongText);

}  // namespace

BENCHMARK_MAIN();
