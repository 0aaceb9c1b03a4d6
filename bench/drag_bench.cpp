// Cost of one mouse move while a component with wires on both terminals is
// dragged on a full drawing: 98 other components in parallel rungs, and the
// dragged coil wired to both rails through wires of many bends.

#include <benchmark/benchmark.h>

#include "editor/surface_events.h"
#include "model/mouse_codes.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"
#include "support/circuit_generators.h"

namespace {

using namespace veltro;
using namespace veltro::test;

// A zigzag of `bends` corners from (x, y) rightwards, one unit per step.
std::vector<Pt> zigzag(float x, float y, int bends) {
    std::vector<Pt> pts;
    for (int n = 0; n < bends; ++n) {
        x += 0.5f;
        pts.push_back(Pt{x, y});
        y += n % 2 == 0 ? 0.5f : -0.5f;
        pts.push_back(Pt{x, y});
    }
    return pts;
}

struct Drawing : Started {
    explicit Drawing(int bends) {
        CircuitBuilder b(w, Drawn::InTables);
        Rung_Circuit(b, 97);
        k = b.component(kContactor, 60, 300, "KD");
        b.wire(b.left(k), zigzag(20, 301, bends), b.leftRail());
        b.wire(b.right(k), zigzag(62, 301, bends), b.rightRail());
    }
    int k = 0;
};

// The wires' bends as the argument: the cost of a move grows with them
// in a straight line.
void BM_Drag_One_Move_Of_A_Wired_Component(benchmark::State& state) {
    Drawing d(static_cast<int>(state.range(0)));
    // Each move takes the image one unit down, then one back up.
    bool down = true;
    for (auto _ : state) {
        k_MouseMove_Edit(d.w, d.k, kMouseLeft, 0, 75, down ? 225 : -75);
        down = !down;
        benchmark::DoNotOptimize(d.w.c.k[d.k].Top);
    }
    if (d.w.c.k[d.k].Top != 300 && d.w.c.k[d.k].Top != 301)
        state.SkipWithError("the component did not follow the moves");
}
BENCHMARK(BM_Drag_One_Move_Of_A_Wired_Component)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
