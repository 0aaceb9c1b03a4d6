// Cost of one simulation cycle on the largest circuit the way table holds,
// and of one relay tick with many relay contacts counting down.

#include <benchmark/benchmark.h>

#include "app/run_stop.h"
#include "sim/simulation.h"
#include "support/bench_fixture.h"
#include "support/circuit_generators.h"

namespace {

using namespace veltro;
using namespace veltro::test;

// A started window with a builder for its circuit.
struct Window : Started {
    CircuitBuilder b{w, Drawn::InTables};
};

void BM_Cycle_996_Ways(benchmark::State& state) {
    Window win;
    BankCircuit banks = Bank_Circuit(win.b, {12, 83});
    Button_Run(win.w);
    if (win.w.running != -1) {
        state.SkipWithError("the circuit did not compile");
        return;
    }
    // Every contact closed: all ways conduct and every segment turns magenta
    // and back each cycle, the most a cycle can draw.
    for (const auto& bank : banks.banks)
        for (int k : bank)
            win.w.c.k_info[static_cast<std::size_t>(k)].state = -1;
    for (auto _ : state)
        Update_Action(win.w);
    state.counters["way_slots"] = win.w.comp.way_count;
}
BENCHMARK(BM_Cycle_996_Ways)->Unit(benchmark::kMicrosecond);

// Rungs of contactors in parallel, every coil energised: the cycle passes
// each coil's state on to the components bearing its name.
void BM_Cycle_Rungs(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, static_cast<int>(state.range(0)));
    Button_Run(win.w);
    if (win.w.running != -1) {
        state.SkipWithError("the circuit did not compile");
        return;
    }
    for (auto _ : state)
        Update_Action(win.w);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Cycle_Rungs)
    ->Arg(10)
    ->Arg(40)
    ->Arg(99)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_Relay_Tick(benchmark::State& state) {
    Window win;
    Circuit& c = win.w.c;
    // Ten relays with nine contacts each: 100 components, the table's limit.
    for (int r = 0; r < 10; ++r) {
        std::string name = "T" + std::to_string(r);
        int relay = win.b.component(r % 2 ? kInverseTimeDelayRelay : kTimeDelayRelay, 2, 2 + 2 * r,
                                    name, "30000");
        c.k_info[static_cast<std::size_t>(relay)].state = -1;
        for (int j = 0; j < 9; ++j)
            win.b.component(kOpenSwitch, 6 + 3 * j, 2 + 2 * r, name);
    }
    win.w.motor.motor_k_label = {"T0", "T1", "T2"};
    for (auto _ : state)
        Update_Timer(win.w);
}
BENCHMARK(BM_Relay_Tick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
