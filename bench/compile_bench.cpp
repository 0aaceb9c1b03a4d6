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
    CircuitBuilder b{w};
};

int Ways_In_Use(const Workbench& w) {
    int n = 0;
    for (int i = 1; i <= w.comp.way_count; ++i)
        n += w.comp.way[static_cast<std::size_t>(i)].comp_count != 0;
    return n;
}

void Time_Compile(benchmark::State& state, Window& win) {
    int ways = 0;
    for (auto _ : state) {
        Button_Run(win.w);
        ways = Ways_In_Use(win.w);
        state.PauseTiming();
        if (win.w.running != -1 || !win.desk.messages.empty()) {
            state.SkipWithError("the circuit did not compile");
            break;
        }
        Button_Run(win.w);
        state.ResumeTiming();
    }
    state.counters["ways"] = ways;
}

void BM_Parallel_Rungs(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, static_cast<int>(state.range(0)));
    Time_Compile(state, win);
}
BENCHMARK(BM_Parallel_Rungs)->Arg(10)->Arg(40)->Arg(99)->Unit(benchmark::kMicrosecond);

void BM_Contact_Banks(benchmark::State& state) {
    Window win;
    std::vector<int> sizes;
    for (auto n : {state.range(0), state.range(1), state.range(2)})
        if (n > 0) sizes.push_back(static_cast<int>(n));
    Bank_Circuit(win.b, sizes);
    Time_Compile(state, win);
}
BENCHMARK(BM_Contact_Banks)->Args({9, 9, 9})->Args({12, 83, 0})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
