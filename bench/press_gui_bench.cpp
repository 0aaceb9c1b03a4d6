// The window's costs on the largest drawing the tables hold: a press and a
// release on the stop button in run mode (the cycles they run, the view
// brought in step with the core and the repaint of what changed: the ways of
// all 99 rungs), and one frame of a component dragged in edit mode.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/run_stop.h"
#include "app/surface_router.h"
#include "editor/plane_view.h"
#include "full_tables.h"
#include "gui_bench_main.h"
#include "model/mouse_codes.h"

namespace {

using namespace veltro;
using namespace veltro::test;

// The largest drawing in a shown view, as the window routes its events.
struct ShownFullTables : FullTables {
    SurfaceRouter router{w};
    PlaneView view{w, router, [] {}};
    ShownFullTables() {
        view.resize(1400, 900);
        view.show();
        show();
    }
    // The view brought in step and what changed painted.
    void show() {
        view.syncFromCore();
        QApplication::processEvents();
    }
};

void BM_PressStopInRunModeFullTables(benchmark::State& state) {
    ShownFullTables t;
    Button_Run(t.w);
    if (t.w.running == 0) state.SkipWithError("the drawing does not run");
    t.show();
    for (auto _ : state) {
        t.router.k_MouseDown(1, kMouseLeft, 0, 30, 30);
        t.show();
        t.router.k_MouseUp(1, kMouseLeft, 0, 30, 30);
        t.show();
    }
}
BENCHMARK(BM_PressStopInRunModeFullTables)->Unit(benchmark::kMillisecond);

void BM_DragFrameFullTables(benchmark::State& state) {
    ShownFullTables t;
    const int k = 2; // the first rung's contactor
    t.router.k_MouseDown(k, kMouseLeft, 0, 75, 75);
    bool down = true;
    for (auto _ : state) {
        // One unit down, then one back up.
        t.router.k_MouseMove(k, kMouseLeft, 0, 75, down ? 225 : -75);
        down = !down;
        t.show();
    }
    const float top = t.w.c.k[k].Top;
    t.router.k_MouseUp(k, kMouseLeft, 0, 75, 75);
    if (top != 2 && top != 3) state.SkipWithError("the component did not follow the moves");
}
BENCHMARK(BM_DragFrameFullTables)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return veltro::test::Run_Gui_Benchmarks(argc, argv);
}
