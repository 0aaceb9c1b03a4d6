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
// each coil's state on to the components bearing its name. The run records
// every change as it does in the window; with range(1) 0 it records nothing,
// which shows what the record costs (at most 5 % of a cycle).
void BM_Cycle_Rungs(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, static_cast<int>(state.range(0)));
    Button_Run(win.w);
    if (win.w.running != -1) {
        state.SkipWithError("the circuit did not compile");
        return;
    }
    win.w.sim.session.recording = state.range(1) != 0;
    for (auto _ : state)
        Update_Action(win.w);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Cycle_Rungs)
    ->ArgsProduct({{10, 40, 99}, {1, 0}})
    ->ArgNames({"rungs", "recorded"})
    ->Unit(benchmark::kMicrosecond);

// A run that changes every cycle: the stop button goes down and up, so every
// coil and contact of 99 rungs changes and is recorded, twice a cycle pair.
void BM_Cycle_Rungs_Changing(benchmark::State& state) {
    Window win;
    RungCircuit rungs = Rung_Circuit(win.b, 99);
    Button_Run(win.w);
    if (win.w.running != -1) {
        state.SkipWithError("the circuit did not compile");
        return;
    }
    win.w.sim.session.recording = state.range(0) != 0;
    KInfo& stop = win.w.c.k_info[static_cast<std::size_t>(rungs.stop)];
    for (auto _ : state) {
        stop.state = stop.state == -1 ? 0 : -1;
        Update_Action(win.w);
        // The record of a long run grows; start it again now and then.
        if (win.w.sim.session.record.events().size() > 100000)
            win.w.sim.session.record.start(win.w);
    }
}
BENCHMARK(BM_Cycle_Rungs_Changing)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("recorded")
    ->Unit(benchmark::kMicrosecond);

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
