// The drawing key that tells whether a gesture changed the drawing, on the
// largest drawing the tables hold: one key, and one comparison of two states
// that differ only in which records hold the components (the keys decide).

#include <benchmark/benchmark.h>

#include <utility>

#include "app/drawing_key.h"
#include "app/undo_commands.h"
#include "full_tables.h"

namespace {

using namespace veltro;
using namespace veltro::test;

void BM_DrawingKeyFullTables(benchmark::State& state) {
    FullTables t;
    const CircuitFileData d = Snapshot_Data(t.w);
    for (auto _ : state)
        benchmark::DoNotOptimize(Drawing_Key(d));
    state.counters["segments"] = static_cast<double>(d.segments.size());
}
BENCHMARK(BM_DrawingKeyFullTables)->Unit(benchmark::kMillisecond);

void BM_SameDrawingFullTables(benchmark::State& state) {
    FullTables t;
    const CircuitFileData a = Snapshot_Data(t.w);
    CircuitFileData b = a;
    std::swap(b.components[0].record, b.components[1].record);
    for (auto _ : state)
        if (!Same_Drawing(a, b)) state.SkipWithError("the drawings should be the same");
}
BENCHMARK(BM_SameDrawingFullTables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
