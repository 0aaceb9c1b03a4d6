#pragma once

#include <vector>

#include "support/circuit_builder.h"

namespace veltro::test {

// The seal-in between the rails: S0, S1 and K1 on the first rung, K1's
// contact beside S1 joined at two junctions, a lamp on a rung of its own.
// The wires that tests break or colour are kept by their segments.
struct SealIn {
    int s0 = 0, s1 = 0, k1 = 0, seal = 0, h1 = 0;
    std::vector<int> coil_right;            // K1 to the right rail
    std::vector<int> lamp_left, lamp_right; // the lamp to the left and the right rail
    explicit SealIn(CircuitBuilder& b) {
        s0 = b.component(kStopButton, 5, 4, "S0");
        s1 = b.component(kStartButton, 11, 4, "S1");
        k1 = b.component(kContactor, 18, 4, "K1");
        seal = b.component(kOpenSwitch, 11, 8, "K1");
        b.connect(b.left(s0), b.leftRail());
        b.connect(b.right(s0), b.left(s1));
        b.connect(b.right(s1), b.left(k1));
        coil_right = b.connect(b.right(k1), b.rightRail());
        b.wire(b.left(seal), {{9, 9}}, b.onWire(9, 5));
        b.wire(b.right(seal), {{15, 9}}, b.onWire(15, 5));
        h1 = b.component(kLamp, 12, 13, "H1");
        lamp_left = b.connect(b.left(h1), b.leftRail());
        lamp_right = b.connect(b.right(h1), b.rightRail());
    }
};

} // namespace veltro::test
