#pragma once
// Circuits for the simulation tests, built from the rails, compiled with
// Run, then operated through the run-mode handlers and timer ticks.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/run_stop.h"
#include "sim/simulation.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {

// The lines of a text, without their ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

class SimTest : public ::testing::Test {
  protected:
    Started st;
    Workbench& w = st.w;
    CircuitBuilder b{st.w};

    KInfo& info(int i) { return w.c.k_info[static_cast<std::size_t>(i)]; }
    int state(int i) { return info(i).state; }
    int picture(int i) { return w.c.k[i].Picture; }
    std::string countdown(int i) { return w.c.label2[i].Caption; }

    // Runs the compile; the circuit must be sound.
    void run() {
        Button_Run(w);
        ASSERT_EQ(w.running, -1) << (st.desk.messages.empty() ? "" : st.desk.messages.back().text);
        ASSERT_TRUE(w.ui.Timer2.Enabled);
    }
    void press(int i, int button = 1) { Run_k_MouseDown(w, i, button); }
    void release(int i, int button = 1) { Run_k_MouseUp(w, i, button); }
    void click(int i, int button = 1) {
        press(i, button);
        release(i, button);
    }
    void cycle(int n = 1) {
        for (int k = 0; k < n; ++k)
            Update_Action(w);
    }
    void second() { Update_Timer(w); }

    // A rung from the left rail through `first` and `second` to the right rail.
    void series(int first, int second_comp) {
        b.connect(b.left(first), b.leftRail());
        b.connect(b.right(first), b.left(second_comp));
        b.connect(b.right(second_comp), b.rightRail());
    }

    // Stop S0, start S1 with the seal-in contact K1 in parallel, coil K1.
    struct SealIn {
        int stop, start, seal, coil;
    };
    SealIn Build_Seal_In() {
        SealIn s;
        s.stop = b.component(kStopButton, 5, 4, "S0");
        s.start = b.component(kStartButton, 11, 4, "S1");
        s.coil = b.component(kContactor, 18, 4, "K1");
        s.seal = b.component(kOpenSwitch, 11, 8, "K1");
        b.connect(b.left(s.stop), b.leftRail());
        b.connect(b.right(s.stop), b.left(s.start));
        b.connect(b.right(s.start), b.left(s.coil));
        b.connect(b.right(s.coil), b.rightRail());
        // The seal-in contact's wires split the rung's at two junctions.
        b.wire(b.left(s.seal), {{9, 9}}, b.onWire(9, 5));
        b.wire(b.right(s.seal), {{15, 9}}, b.onWire(15, 5));
        return s;
    }
};

} // namespace veltro::test
