/*
 * Draws circuits of any requested size through the CircuitBuilder handed in, placing components on
 * a regular grid and wiring them by their terminals. In the chained circuits the junction that
 * ends one stage becomes the start of the next, so the stages must be drawn from left to right.
 */
#include "circuit_generators.h"

#include <string>

namespace veltro::test {

BankCircuit Bank_Circuit(CircuitBuilder& b, const std::vector<int>& sizes) {
    BankCircuit out;
    End before = b.leftRail();
    for (std::size_t bank = 0; bank < sizes.size(); ++bank) {
        // Bank 0 stands at x 5 with its junction at x 9, bank 1 at x 11 with its junction at x 15.
        // A bank of size 0 gets a junction but no contact leading to it.
        int x = 5 + 6 * static_cast<int>(bank);
        End after = b.junction(b.junctionAt(static_cast<float>(x + 4), 1));
        out.banks.emplace_back();
        for (int row = 0; row < sizes[bank]; ++row) {
            int k = b.component(kOpenSwitch, x, 2 + 3 * row, "K1");
            out.banks.back().push_back(k);
            b.connect(b.left(k), before);
            b.connect(b.right(k), after);
        }
        before = after;
    }
    // With no banks the coil takes x 5 and `before` is still the left rail.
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
        // Three rungs give K1 at row 2, K2 at row 5 and K3 at row 8.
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
        // Starting at 200 keeps the pairs right of the banks: even behind 32 banks the coil stands
        // at x 197.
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

} // namespace veltro::test
