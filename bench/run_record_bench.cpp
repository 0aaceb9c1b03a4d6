// Memory of the record after 30 minutes of run time on 99 rungs, and the
// cost of seeking a moment in it. Not a timed test: the counters say how
// much the record holds.

#include <benchmark/benchmark.h>

#include "app/run_stop.h"
#include "sim/run_session.h"
#include "support/bench_fixture.h"
#include "support/circuit_generators.h"

namespace {

using namespace veltro;
using namespace veltro::test;

constexpr long kHalfHour = 30L * 60 * 10; // clock ticks

// 99 rungs (a stop button feeding 99 contactors) run for half an hour with
// the stop button pressed for half of every `period` ticks: each press drops
// and each release pulls in every coil and way.
void Run_Half_Hour(benchmark::State& state, bool full_tables) {
    for (auto _ : state) {
        state.PauseTiming();
        auto win = std::make_unique<Started>();
        RungCircuit rungs;
        {
            CircuitBuilder b(win->w, Drawn::InTables);
            rungs = full_tables ? Full_Tables_Circuit(b) : Rung_Circuit(b, 99);
        }
        Button_Run(win->w);
        if (win->w.running != -1) {
            state.SkipWithError("the circuit did not compile");
            return;
        }
        state.ResumeTiming();
        const long period = state.range(0);
        for (long t = 0; t < kHalfHour; ++t) {
            if (t % period == 0) Run_Press(win->w, rungs.stop, 1);
            if (t % period == period / 2) Run_Release(win->w, rungs.stop, 1);
            Clock_Tick(win->w);
        }
        state.PauseTiming();
        const RunRecord& r = win->w.sim.session.record;
        const RunTrace& trace = r.trace();
        state.counters["trace_MiB"] = static_cast<double>(trace.bytes()) / (1 << 20);
        state.counters["events_MiB"] =
            static_cast<double>(r.events().size() * sizeof(RunEvent)) / (1 << 20);
        state.counters["looks"] = static_cast<double>(trace.size());
        state.counters["looks_dropped"] = static_cast<double>(trace.dropped());
        state.counters["first_kept_s"] = static_cast<double>(trace.tick(0)) / 10;
        state.counters["events_dropped"] = static_cast<double>(r.dropped());
        win.reset();
        state.ResumeTiming();
    }
}

void BM_Record_Half_Hour_99_Rungs(benchmark::State& state) {
    Run_Half_Hour(state, false);
}
// Every 20 ticks (2 s) and every 2 ticks: 99 coils and ways change each 0.1 s.
BENCHMARK(BM_Record_Half_Hour_99_Rungs)
    ->Arg(20)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_Record_Half_Hour_Full_Tables(benchmark::State& state) {
    Run_Half_Hour(state, true);
}
BENCHMARK(BM_Record_Half_Hour_Full_Tables)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// Reading the look at a moment of a half-hour film: what a drag of the
// diagram's cursor does each time it moves.
void BM_Seek_Look(benchmark::State& state) {
    Started win;
    RungCircuit rungs;
    {
        CircuitBuilder b(win.w, Drawn::InTables);
        rungs = Rung_Circuit(b, 99);
    }
    Button_Run(win.w);
    for (long t = 0; t < kHalfHour; ++t) {
        if (t % 2 == 0) Run_Press(win.w, rungs.stop, 1);
        if (t % 2 == 1) Run_Release(win.w, rungs.stop, 1);
        Clock_Tick(win.w);
    }
    const RunTrace& trace = win.w.sim.session.record.trace();
    RunStates shown;
    long t = 0;
    for (auto _ : state) {
        t = (t + 7919) % kHalfHour;
        trace.read(trace.at_tick(t), shown);
        benchmark::DoNotOptimize(shown.state.data());
    }
}
BENCHMARK(BM_Seek_Look)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
