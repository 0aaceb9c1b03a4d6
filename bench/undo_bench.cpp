// One undo and one redo on a full drawing: the snapshot written after a
// gesture, and the restore of the state before it through the reader.

#include <benchmark/benchmark.h>

#include "app/undo_commands.h"
#include "support/bench_fixture.h"
#include "support/circuit_generators.h"

namespace {

using namespace veltro;
using namespace veltro::test;

struct Window : Started {
    CircuitBuilder b{w, Drawn::InTables};
};

void BM_UndoRedoOnRungs(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, static_cast<int>(state.range(0)));
    Reset_History(win.w);
    // The gesture undone: the right rail a little wider.
    win.w.c.r[1].X1 = win.w.c.r[1].X2 = win.w.c.r[1].X1 + 1;
    Record_Gesture_End(win.w);
    for (auto _ : state) {
        Edit_Undo(win.w);
        Edit_Redo(win.w);
    }
    state.counters["bytes"] = static_cast<double>(Snapshot_Text(win.w).size());
}
BENCHMARK(BM_UndoRedoOnRungs)->Arg(10)->Arg(40)->Arg(99)->Unit(benchmark::kMillisecond);

void BM_SnapshotOnRungs(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Snapshot_Text(win.w));
}
BENCHMARK(BM_SnapshotOnRungs)->Arg(40)->Arg(99)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
