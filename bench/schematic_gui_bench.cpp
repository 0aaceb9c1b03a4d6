// Cost of the schematic's layers on a drawing of 99 rungs: laying the notes
// out, one hover tick as the window runs it (the tick, then the snapshot
// that finds what to repaint), and a paint of the whole surface with the
// layers on and off.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "editor/hover.h"
#include "editor/ladder_painter.h"
#include "editor/scene_snapshot.h"
#include "schematic/schematic_notes.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace {

using namespace veltro;
using namespace veltro::test;

constexpr ViewLayers kAll{true, true, true, 0};

// 33 coils, each with a make and a break contact: 99 components on 99 rows.
struct Rungs99 : Started {
    Rungs99() {
        CircuitBuilder b(w, Drawn::InTables);
        for (int n = 0; n < 33; ++n) {
            const std::string name = "K" + std::to_string(n + 1);
            b.component(kContactor, 24, 3 * n, name);
            b.component(kOpenSwitch, 8, 3 * n + 1, name);
            b.component(kClosedSwitch, 14, 3 * n + 2, name);
        }
        w.ui.layers = kAll;
    }
};

void BM_Schematic_Notes_99_Rungs(benchmark::State& state) {
    Rungs99 d;
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<Note> notes = Schematic_Notes(d.w.c, kAll, false);
        count = notes.size();
        benchmark::DoNotOptimize(notes.data());
    }
    if (count < 99 + 33) state.SkipWithError("too few notes");
}
BENCHMARK(BM_Schematic_Notes_99_Rungs)->Unit(benchmark::kMicrosecond);

void BM_Hover_Tick_And_Snapshot_99_Rungs(benchmark::State& state) {
    Rungs99 d;
    d.w.ed.mouse_x = 40.5f;
    d.w.ed.mouse_y = 50.5f;
    const LadderScene scene = d.w;
    SceneSnapshot shown;
    shown.capture(scene);
    for (auto _ : state) {
        Line_Nd(d.w);
        SceneSnapshot now;
        now.capture(scene);
        benchmark::DoNotOptimize(now.changedSince(shown).size());
    }
}
BENCHMARK(BM_Hover_Tick_And_Snapshot_99_Rungs)->Unit(benchmark::kMicrosecond);

void Paint(benchmark::State& state, bool layers) {
    Rungs99 d;
    d.w.ui.layers = layers ? kAll : kNoLayers;
    QImage image(1040, 1040, QImage::Format_ARGB32_Premultiplied);
    LadderPaintOptions o;
    o.visible_units = QRectF(0, 0, 104, 104);
    for (auto _ : state) {
        QPainter p(&image);
        paintLadder(p, d.w, o);
    }
}
void BM_Paint_99_Rungs_Layers_On(benchmark::State& state) {
    Paint(state, true);
}
void BM_Paint_99_Rungs_Layers_Off(benchmark::State& state) {
    Paint(state, false);
}
BENCHMARK(BM_Paint_99_Rungs_Layers_On)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint_99_Rungs_Layers_Off)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts, without a screen
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
