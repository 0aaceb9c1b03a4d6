// A press and a release on the stop button in run mode on the largest
// drawing the tables hold: the cycles they run, the view brought in step with
// the core and the repaint of what changed (the ways of all 99 rungs).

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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
