#include <algorithm>

#include "app/language.h"
#include "sim_fixture.h"

namespace veltro::test {
namespace {

// A way that conducts with no coil, time relay or lamp on it joins the rails
// directly: the run stops at the cycle that closes it, with the way's parts
// named and outlined.
class ShortCircuit : public SimTest {
  protected:
    // The last fault box, which must be the only one.
    const FaultBox& only_fault() {
        EXPECT_EQ(st.desk.faults.size(), 1u);
        return st.desk.faults.back();
    }
};

TEST_F(ShortCircuit, AStartButtonAloneStopsTheRunWhenPressed) {
    int s1 = b.component(kStartButton, 10, 4, "S1");
    std::vector<int> wires = b.connect(b.left(s1), b.leftRail());
    std::vector<int> right = b.connect(b.right(s1), b.rightRail());
    wires.insert(wires.end(), right.begin(), right.end());
    std::sort(wires.begin(), wires.end());
    run(); // it compiles as before
    cycle(3);
    EXPECT_TRUE(st.desk.messages.empty());
    press(s1);
    EXPECT_EQ(w.running, 0);
    EXPECT_FALSE(w.ui.Timer2.Enabled);
    const FaultBox& f = only_fault();
    EXPECT_EQ(f.text, "Short circuit: the rails are joined through S1 with no coil or lamp.");
    EXPECT_EQ(f.title, "Veltro");
    EXPECT_EQ(f.parts, std::vector<int>{s1});
    EXPECT_NE(f.explanation.find("coil, time relay or lamp"), std::string::npos);
    EXPECT_EQ(w.c.outline.components, std::vector<int>{s1});
    std::vector<int> outlined = w.c.outline.segments;
    std::sort(outlined.begin(), outlined.end());
    EXPECT_EQ(outlined, wires);
    // Back in edit mode with every trace of the run gone but the outline.
    EXPECT_EQ(state(s1), 0);
    EXPECT_EQ(picture(s1), kStartButton);
}

TEST_F(ShortCircuit, ClosedContactsInSeriesShortAtTheFirstCycleInTurkish) {
    pChangeLang(w, 1);
    int k1 = b.component(kContactor, 18, 8, "K1");
    int s1 = b.component(kStartButton, 5, 8, "S1");
    series(s1, k1);
    int c1 = b.component(kClosedSwitch, 5, 4, "K1");
    int c2 = b.component(kClosedSwitch, 11, 4, "K1");
    series(c1, c2);
    run();
    cycle();
    EXPECT_EQ(w.running, 0);
    const FaultBox& f = only_fault();
    EXPECT_EQ(f.text,
              "Kısa devre: baralar K1, K1 üzerinden, arada bobin ya da lamba olmadan birleşiyor.");
    EXPECT_EQ(f.parts, (std::vector<int>{c1, c2}));
    EXPECT_NE(f.explanation.find("zaman rölesi"), std::string::npos) << f.explanation;
}

// A jog button's normally open contact is its hidden partner: the part named
// and outlined is the button the student drew.
TEST_F(ShortCircuit, AJogButtonIsNamedByTheContactShown) {
    int j1 = b.component(kJogButton, 10, 4, "J1");
    int no = b.partner(j1); // its closed contact stays unwired
    b.connect(b.left(no), b.leftRail());
    b.connect(b.right(no), b.rightRail());
    run();
    cycle(2);
    EXPECT_EQ(w.running, -1);
    press(j1);
    EXPECT_EQ(w.running, 0);
    EXPECT_EQ(only_fault().parts, std::vector<int>{j1});
    EXPECT_EQ(only_fault().text,
              "Short circuit: the rails are joined through J1 with no coil or lamp.");
}

// A load anywhere on the way keeps it sound, whatever the buttons do.
TEST_F(ShortCircuit, AWayWithALoadRunsOn) {
    for (int load : {kContactor, kTimeDelayRelay, kInverseTimeDelayRelay, kLamp}) {
        SCOPED_TRACE(load);
        Started other;
        CircuitBuilder ob(other.w);
        int s1 = ob.component(kStartButton, 5, 4, "S1");
        int l1 = ob.component(load, 15, 4, "L1", "2");
        ob.connect(ob.left(s1), ob.leftRail());
        ob.connect(ob.right(s1), ob.left(l1));
        ob.connect(ob.right(l1), ob.rightRail());
        Button_Run(other.w);
        ASSERT_EQ(other.w.running, -1);
        Run_k_MouseDown(other.w, s1, 2); // latched
        Run_k_MouseUp(other.w, s1, 2);
        for (int n = 0; n < 12; ++n)
            Update_Action(other.w);
        Update_Timer(other.w);
        EXPECT_EQ(other.w.running, -1);
        EXPECT_TRUE(other.desk.messages.empty());
    }
}

} // namespace
} // namespace veltro::test
