/*
 * Lays out generated circuits on a regular grid through the caller's CircuitBuilder. Junctions are
 * created before the wires that end on them, so the builder has to be one that writes the tables
 * itself. The indices of the placed components go back to the caller, except from
 * Near_Limit_Circuit, which draws two of the other shapes into one circuit.
 */
#include "circuit_generators.h"

#include <string>

namespace veltro::test {

// Sizes {2, 3} put contacts at x 5 and 11, junctions at 9 and 15 and the coil at 17, giving 2 * 3
// = 6 ways. An empty list wires the coil straight to the left rail.
BankCircuit Bank_Circuit(CircuitBuilder& b, const std::vector<int>& sizes) {
    BankCircuit out;
    End before = b.leftRail();
    for (std::size_t bank = 0; bank < sizes.size(); ++bank) {
        int x = 5 + 6 * static_cast<int>(bank);
        End after = b.junction(b.junctionAt(static_cast<float>(x + 4), 1));
        out.banks.emplace_back();
        for (int row = 0; row < sizes[bank]; ++row) {
            int k = b.component(kOpenSwitch, x, 2 + 3 * row, "K1");
            out.banks.back().push_back(k);
            b.connect(b.left(k), before);
            b.connect(b.right(k), after);
        }
        // The junction that closes this bank feeds the next one, so a bank of size 0 would break
        // the chain here.
        before = after;
    }
    int x = 5 + 6 * static_cast<int>(sizes.size());
    out.coil = b.component(kContactor, x, 2, "K1");
    b.connect(b.left(out.coil), before);
    b.connect(b.right(out.coil), b.rightRail());
    return out;
}

RungCircuit Rung_Circuit(CircuitBuilder& b, int rungs) {
    RungCircuit out;
    out.stop = b.component(kStopButton, 5, 2, "S0");
    End bus = b.junction(b.junctionAt(9, 3));
    b.connect(b.left(out.stop), b.leftRail());
    b.connect(b.right(out.stop), bus);
    for (int i = 0; i < rungs; ++i) {
        int k = b.component(kContactor, 12, 2 + 3 * i, "K" + std::to_string(i + 1));
        out.coils.push_back(k);
        b.connect(b.left(k), bus);
        b.connect(b.right(k), b.rightRail());
    }
    return out;
}

std::vector<int> Dead_Pairs(CircuitBuilder& b, const End& from, int stages) {
    std::vector<int> out;
    End before = from;
    for (int stage = 0; stage < stages; ++stage) {
        // Banks start at x 5 and take 6 units each, so x 200 keeps the pairs clear of up to 32
        // banks.
        int x = 200 + 6 * stage;
        End after = b.junction(b.junctionAt(static_cast<float>(x + 4), 1));
        for (int row = 0; row < 2; ++row) {
            int k = b.component(kOpenSwitch, x, 2 + 3 * row, "K1");
            out.push_back(k);
            b.connect(b.left(k), before);
            b.connect(b.right(k), after);
        }
        before = after;
    }
    return out;
}

void Near_Limit_Circuit(CircuitBuilder& b, const std::vector<int>& banks, int stages) {
    Bank_Circuit(b, banks);
    Dead_Pairs(b, b.leftRail(), stages);
}

namespace {

// `bends` corners of half a unit rightwards from (x, y), ending at height y
// again when `bends` is even.
std::vector<Pt> zigzag(float x, float y, int bends) {
    std::vector<Pt> pts;
    float top = y;
    for (int n = 0; n < bends; ++n) {
        x += 0.5f;
        pts.push_back(Pt{x, y});
        // zigzag(9, 3, 2) gives (9.5, 3), (9.5, 3.5), (10, 3.5), (10, 3).
        y = n % 2 == 0 ? top + 0.5f : top;
        pts.push_back(Pt{x, y});
    }
    return pts;
}

} // namespace

RungCircuit Full_Tables_Circuit(CircuitBuilder& b) {
    Circuit& c = b.bench().c;
    // The last of the 99 rungs lies at 3 + 3 * 98 = 297, so both rails must reach below that.
    c.r[0].Y2 = 300;
    c.r[1].X1 = c.r[1].X2 = 105;
    c.r[1].Y2 = 300;
    RungCircuit out;
    out.stop = b.component(kStopButton, 5, 2, "S0");
    End bus = b.junction(b.junctionAt(9, 3));
    b.connect(b.left(out.stop), b.leftRail());
    b.connect(b.right(out.stop), bus);
    for (int i = 0; i < kMaxComponents - 1; ++i) {
        float y = static_cast<float>(3 + 3 * i);
        int k = b.component(kContactor, 60, 2 + 3 * i, "K" + std::to_string(i + 1));
        out.coils.push_back(k);
        // The left wire has 1 + 2 * 82 bends, so 166 legs; the right one has 161. With the stop
        // button's two wires that makes 99 * 327 + 2 = 32,375 segments.
        std::vector<Pt> left{Pt{9, y}};
        for (const Pt& p : zigzag(9, y, 82))
            left.push_back(p);
        b.wire(bus, left, b.left(k));
        b.wire(b.right(k), zigzag(62, y, 80), b.rightRail());
    }
    return out;
}

} // namespace veltro::test
