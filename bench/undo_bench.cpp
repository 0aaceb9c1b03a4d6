// Undo and redo: the snapshot taken after a gesture, one undo and one redo
// (the state before it put back, then the one after), and the memory the
// history takes when it is full, on generated rungs and on the largest
// drawing the tables hold.

#include <benchmark/benchmark.h>

#include <fstream>

#include "app/undo_commands.h"
#include "full_tables.h"
#include "support/bench_fixture.h"
#include "support/circuit_generators.h"

namespace {

using namespace veltro;
using namespace veltro::test;

struct Window : Started {
    CircuitBuilder b{w, Drawn::InTables};
};

// The gesture undone: the right rail a little wider.
void widen_rail(Workbench& w) {
    w.c.r[1].X1 = w.c.r[1].X2 = w.c.r[1].X1 + 1;
    Record_Gesture_End(w);
}

void undo_redo(benchmark::State& state, Workbench& w) {
    Reset_History(w);
    widen_rail(w);
    for (auto _ : state) {
        Edit_Undo(w);
        Edit_Redo(w);
    }
    state.counters["bytes"] = static_cast<double>(Snapshot_Text(w).size());
}

void BM_UndoRedoOnRungs(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, static_cast<int>(state.range(0)));
    undo_redo(state, win.w);
}
BENCHMARK(BM_UndoRedoOnRungs)->Arg(10)->Arg(40)->Arg(99)->Unit(benchmark::kMillisecond);

void BM_UndoRedoFullTables(benchmark::State& state) {
    FullTables t;
    undo_redo(state, t.w);
}
BENCHMARK(BM_UndoRedoFullTables)->Unit(benchmark::kMillisecond);

void BM_SnapshotOnRungs(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Snapshot_Data(win.w));
}
BENCHMARK(BM_SnapshotOnRungs)->Arg(40)->Arg(99)->Unit(benchmark::kMicrosecond);

void BM_SnapshotFullTables(benchmark::State& state) {
    FullTables t;
    for (auto _ : state)
        benchmark::DoNotOptimize(Snapshot_Data(t.w));
}
BENCHMARK(BM_SnapshotFullTables)->Unit(benchmark::kMillisecond);

// Resident memory of this process in bytes.
double resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

// 600 gestures on the largest drawing, more than the history keeps: what it
// holds then, and what the process grew by.
void BM_HistoryFullOfFullTables(benchmark::State& state) {
    for (auto _ : state) {
        FullTables t;
        Reset_History(t.w);
        const double before = resident_bytes();
        for (int g = 0; g < 600; ++g)
            widen_rail(t.w);
        state.counters["history_bytes"] = static_cast<double>(t.w.history.bytes());
        state.counters["steps_kept"] = static_cast<double>(t.w.history.steps_back());
        state.counters["rss_growth"] = resident_bytes() - before;
    }
}
BENCHMARK(BM_HistoryFullOfFullTables)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
