// One mouse move while a long wire is drawn on a full drawing: the elbow
// follows, the wire is checked for crossings with itself, and the marker,
// rail handle and preview steps of the move run.

#include <benchmark/benchmark.h>

#include "app/commands.h"
#include "app/surface_router.h"
#include "editor/hover.h"
#include "editor/placement.h"
#include "model/mouse_codes.h"
#include "support/bench_fixture.h"
#include "support/circuit_generators.h"

namespace {

using namespace veltro;
using namespace veltro::test;

struct Window : Started {
    CircuitBuilder b{w, Drawn::InTables};
    SurfaceRouter s{w};

    void rest(float x, float y, int buttons) {
        s.plane_MouseMove(buttons, 0, x, y);
        for (int n = 0; n < 3; ++n)
            Line_Nd(w);
        s.plane_MouseMove(buttons, 0, x, y);
    }
};

void BM_MoveWhileDrawing(benchmark::State& state) {
    Window win;
    Rung_Circuit(win.b, 98); // 99 components, the drawing's last place is the lamp's
    Toolbar1_ButtonClick(win.w, kTbFirstComponent + 9); // the lamp
    const int lamp = win.w.ed.placed_k;
    win.s.plane_MouseMove(0, 0, 60.5f, 40.5f);
    win.s.k_Click(lamp);
    float x = 62.15f, y = 41;
    const int elbows = static_cast<int>(state.range(0));
    for (int n = 0; n < elbows; ++n) {
        win.rest(x, y, 0);
        win.s.plane_MouseDown(kMouseLeft, 0, x, y);
        x += 0.05f;
        y += 0.1f;
        win.rest(x, y, kMouseLeft);
        win.s.plane_MouseUp(kMouseLeft, 0, x, y);
    }
    if (win.w.c.set_line_count != 2 * elbows) state.SkipWithError("the wire was not drawn");
    win.s.plane_MouseDown(kMouseLeft, 0, x, y);
    bool there = false;
    for (auto _ : state) {
        there = !there;
        win.s.plane_MouseMove(kMouseLeft, 0, there ? x + 3 : x + 2, there ? y + 4 : y + 3);
    }
    state.counters["segments"] = static_cast<double>(win.w.c.l.count() - 1);
}
BENCHMARK(BM_MoveWhileDrawing)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
