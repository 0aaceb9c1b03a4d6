#pragma once
// Paints the timing diagram: names on the left, a time axis in seconds on
// top, one lane per row drawn high while on, a relay's countdown written in
// its lane, and the cursor of a moment shown on the drawing. The panel, the
// SVG and the PNG export and the printed picture paint through it.

#include "sim/timing_diagram.h"

class QPainter;

namespace veltro {

struct TimingView {
    double start = 0;       // run time at the left edge of the lanes, in ticks
    double px_per_tick = 4; // zoom of the time axis
    long cursor = -1;       // the moment shown on the drawing, or -1
    long hover = -1;        // the time under the pointer, or -1
    int lang = 0;
    static constexpr int kNames = 64, kAxis = 24, kLane = 24;
};

void Paint_Timing(QPainter& p, const TimingDiagram& d, const TimingView& v, int width, int height);
// The height that shows every lane.
inline int Timing_Height(const TimingDiagram& d) {
    return TimingView::kAxis + static_cast<int>(d.lanes().size()) * TimingView::kLane + 2;
}
// The run time under x (ticks, may lie outside the run).
double Tick_At(const TimingView& v, double x);
double X_Of(const TimingView& v, double tick);

} // namespace veltro
