#pragma once
// A circuit to print: a seal-in rung with two junctions, a jog button
// (with its hidden partner) in series with a time relay, and a lamp. The
// screen shows leftovers a print must not: a lit lamp disc, a selected
// image, a conducting magenta segment and a red selected segment.

#include "bench_fixture.h"
#include "circuit_builder.h"

namespace veltro::test {

struct PrintFixture {
    Started s;
    Workbench& w = s.w;
    CircuitBuilder b{w};
    int stop = 0, start = 0, coil = 0, seal = 0, jog = 0, relay = 0, lamp = 0;
    int magenta_segment = 0, red_segment = 0;

    PrintFixture() {
        stop = b.component(kStopButton, 5, 4, "S0");
        start = b.component(kStartButton, 11, 4, "S1");
        coil = b.component(kContactor, 18, 4, "K1");
        seal = b.component(kOpenSwitch, 11, 8, "K1");
        b.connect(b.left(stop), b.leftRail());
        b.connect(b.right(stop), b.left(start));
        b.connect(b.right(start), b.left(coil));
        magenta_segment = b.connect(b.right(coil), b.rightRail()).front();
        b.wire(b.left(seal), {{9, 9}}, b.onWire(9, 5));
        b.wire(b.right(seal), {{15, 9}}, b.onWire(15, 5));

        jog = b.component(kJogButton, 5, 13, "J1");
        relay = b.component(kTimeDelayRelay, 18, 13, "T1", "5");
        b.connect(b.left(jog), b.leftRail());
        red_segment = b.connect(b.right(jog), b.left(relay)).front();
        b.connect(b.right(relay), b.rightRail());

        lamp = b.component(kLamp, 12, 20, "H1");
        b.connect(b.left(lamp), b.leftRail());
        b.connect(b.right(lamp), b.rightRail());

        Circuit& cc = w.c;
        cc.lamp[lamp].Visible = true; // lit, as in a run
        cc.lamp[lamp].FillColor = colors::kBrightGreen;
        cc.k[coil].BorderStyle = 1; // selected
        cc.l[magenta_segment].BorderColor = colors::kMagenta;
        cc.l[magenta_segment].BorderWidth = 2;
        cc.l[red_segment].BorderColor = colors::kRed;
    }
};

} // namespace veltro::test
