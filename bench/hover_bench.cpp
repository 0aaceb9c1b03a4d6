// Cost of one hover tick over a drawing of 10,000 segments: with the pointer
// over nothing (the tick searches every segment) and resting on a segment
// (the hot one alone is tested).

#include <benchmark/benchmark.h>

#include "editor/hover.h"
#include "support/bench_fixture.h"

namespace {

using namespace veltro;
using namespace veltro::test;

// A grid of short wires: 100 rows of 100 horizontal segments, all finished.
struct Drawing : Started {
    Drawing() {
        for (int row = 0; row < 100; ++row) {
            for (int col = 0; col < 100; ++col) {
                const int s = w.c.Load_Line();
                w.c.Create_Line_Record(s);
                LineCtl& l = w.c.l[s];
                l.X1 = 1.0f + static_cast<float>(col);
                l.X2 = l.X1 + 0.8f;
                l.Y1 = l.Y2 = 1.0f + static_cast<float>(row);
                l.BorderColor = colors::kBlack;
                l.Visible = true;
                last = s;
            }
        }
    }
    int last = 0;
};

void BM_Hover_Tick_Search_10000_Segments(benchmark::State& state) {
    Drawing d;
    d.w.ed.mouse_x = 50.9f; // between two segments of a row, far from any other
    d.w.ed.mouse_y = 50.5f;
    for (auto _ : state) {
        Line_Nd(d.w);
        benchmark::DoNotOptimize(d.w.ed.hot_line);
    }
    if (d.w.ed.hot_line != 0) state.SkipWithError("the pointer was not over nothing");
}
BENCHMARK(BM_Hover_Tick_Search_10000_Segments)->Unit(benchmark::kMicrosecond);

void BM_Hover_Tick_Resting_On_The_Hot_Segment(benchmark::State& state) {
    Drawing d;
    const LineCtl& l = d.w.c.l[d.last];
    d.w.ed.mouse_x = (l.X1 + l.X2) / 2;
    d.w.ed.mouse_y = l.Y1 + 0.1f;
    Line_Nd(d.w);
    for (auto _ : state) {
        Line_Nd(d.w);
        benchmark::DoNotOptimize(d.w.ed.hot_line);
    }
    if (d.w.ed.hot_line != d.last) state.SkipWithError("the segment did not stay hot");
}
BENCHMARK(BM_Hover_Tick_Resting_On_The_Hot_Segment)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
