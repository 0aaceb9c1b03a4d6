// Compile time of generated circuits: Run from edit mode up to the started
// simulation (net numbering, checks, way search, segment search). The Stop
// that follows each run is not timed.

#include <benchmark/benchmark.h>

#include "app/run_stop.h"

#include "support/bench_fixture.h"
#include "support/circuit_generators.h"

namespace {

using namespace veltro;
using namespace veltro::test;

// A started window with a builder for its circuit.
struct Window : Started {
    CircuitBuilder b{w, Drawn::InTables};
};

int Ways_In_Use(const Workbench& w) {
    int n = 0;
    for (int i = 1; i <= w.comp.way_count; ++i)
        n += w.comp.way[static_cast<std::size_t>(i)].comp_count != 0;
    return n;
}

// fault: the compile is expected to end with exactly this one message.
void Time_Compile(benchmark::State& state, Window& win, const char* fault = nullptr) {
    int ways = 0;
    for (auto _ : state) {
        Button_Run(win.w);
        ways = Ways_In_Use(win.w);
        state.PauseTiming();
        bool as_expected = fault ? win.w.running == 0 && win.desk.messages.size() == 1 &&
                                       win.desk.messages[0].text == fault
                                 : win.w.running == -1 && win.desk.messages.empty();
        if (!as_expected) {
            state.SkipWithError(fault ? "the compile did not end as expected"
                                      : "the circuit did not compile");
            break;
        }
        win.desk.messages.clear();
        if (!fault) Button_Run(win.w);
        state.ResumeTiming();
    }
    state.counters["ways"] = ways;
    state.SetComplexityN(ways);
}

void BM_Parallel_Rungs(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, static_cast<int>(state.range(0)));
    Time_Compile(state, win);
}
BENCHMARK(BM_Parallel_Rungs)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(99)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_Contact_Banks(benchmark::State& state) {
    Window win;
    std::vector<int> sizes;
    for (auto n : {state.range(0), state.range(1), state.range(2)})
        if (n > 0) sizes.push_back(static_cast<int>(n));
    Bank_Circuit(win.b, sizes);
    Time_Compile(state, win);
}
BENCHMARK(BM_Contact_Banks)->Args({9, 9, 9})->Args({12, 83, 0})->Unit(benchmark::kMillisecond);

// The growth with the number of ways: 12 x n banks up to the last slot, and
// n x n banks.
void BM_Banks_12_By_N(benchmark::State& state) {
    Window win;
    Bank_Circuit(win.b, {12, static_cast<int>(state.range(0))});
    Time_Compile(state, win);
}
BENCHMARK(BM_Banks_12_By_N)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(83)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_Banks_N_By_N(benchmark::State& state) {
    Window win;
    int n = static_cast<int>(state.range(0));
    Bank_Circuit(win.b, {n, n});
    Time_Compile(state, win);
}
BENCHMARK(BM_Banks_N_By_N)
    ->Arg(8)
    ->Arg(16)
    ->Arg(24)
    ->Arg(31)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// 992 ways in six banks: copies of nearly every way are searched with the
// table close to full.
void BM_Banks_999_Class(benchmark::State& state) {
    Window win;
    Bank_Circuit(win.b, {2, 2, 2, 2, 2, 31});
    Time_Compile(state, win);
}
BENCHMARK(BM_Banks_999_Class)->Unit(benchmark::kMillisecond);

// 936 ways and dead pairs of contacts from the left rail: the search below
// the pairs finds nothing, with the table close to full.
void BM_Near_Limit_Dead_Pairs(benchmark::State& state) {
    Window win;
    Near_Limit_Circuit(win.b, {2, 2, 2, 3, 3, 13}, static_cast<int>(state.range(0)));
    Time_Compile(state, win, "Error: Some elements connectet wrongly. (Short circuit)");
}
BENCHMARK(BM_Near_Limit_Dead_Pairs)
    ->Arg(12)
    ->Arg(18)
    ->Arg(24)
    ->Arg(37)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
