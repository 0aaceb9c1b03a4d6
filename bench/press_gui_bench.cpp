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
#include "model/mouse_codes.h"

namespace {

using namespace veltro;
using namespace veltro::test;

void BM_PressStopInRunModeFullTables(benchmark::State& state) {
    FullTables t;
    SurfaceRouter router(t.w);
    PlaneView view(t.w, router, [] {});
    view.resize(1400, 900);
    view.show();
    Button_Run(t.w);
    if (t.w.running == 0) state.SkipWithError("the drawing does not run");
    view.syncFromCore();
    QApplication::processEvents();
    for (auto _ : state) {
        router.k_MouseDown(1, kMouseLeft, 0, 30, 30);
        view.syncFromCore();
        QApplication::processEvents();
        router.k_MouseUp(1, kMouseLeft, 0, 30, 30);
        view.syncFromCore();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PressStopInRunModeFullTables)->Unit(benchmark::kMillisecond);

void BM_DragFrameFullTables(benchmark::State& state) {
    FullTables t;
    SurfaceRouter router(t.w);
    PlaneView view(t.w, router, [] {});
    view.resize(1400, 900);
    view.show();
    view.syncFromCore();
    QApplication::processEvents();
    const int k = 2; // the first rung's contactor
    router.k_MouseDown(k, kMouseLeft, 0, 75, 75);
    bool down = true;
    for (auto _ : state) {
        // One unit down, then one back up.
        router.k_MouseMove(k, kMouseLeft, 0, 75, down ? 225 : -75);
        down = !down;
        view.syncFromCore();
        QApplication::processEvents();
    }
    const float top = t.w.c.k[k].Top;
    router.k_MouseUp(k, kMouseLeft, 0, 75, 75);
    if (top != 2 && top != 3) state.SkipWithError("the component did not follow the moves");
}
BENCHMARK(BM_DragFrameFullTables)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
