/*
 * Presses Button_Run as a toggle and checks the workbench on both sides of it. From edit mode
 * (running 0) a press compiles the drawing and enters run mode (running -1), and the next press
 * stops the run and clears its results. A compile fault ends in the same state as a stop, so both
 * paths share Expect_Edit_Mode. Several tests first plant values that differ from the expected
 * ones, so that a reset, or the lack of one, can be seen.
 */
#include "compiler_fixture.h"

namespace veltro::test {
namespace {

using RunStop = CompilerTest;

// The tool bar, menus and Run face as edit mode shows them after a run.
void Expect_Edit_Mode(const Workbench& w) {
    EXPECT_EQ(w.running, 0);
    // Toolbar positions count from 1. Delete is the one button left disabled.
    for (int pos = 1; pos <= kToolbarButtons; ++pos)
        EXPECT_EQ(w.ui.Toolbar1[static_cast<std::size_t>(pos)].Enabled, pos != kTbDelete)
            << "button " << pos;
    const Menus& m = w.ui.menus;
    EXPECT_TRUE(m.mnuFile.Enabled && m.mnuView.Enabled && m.mnuHelp.Enabled);
    EXPECT_EQ(w.ui.Toolbar1[kTbRun].Picture, kPicRun);
    EXPECT_EQ(w.ui.Toolbar1[kTbRun].ToolTipText, "Run");
    EXPECT_TRUE(w.motor.M_option.Label8.Enabled);
    EXPECT_TRUE(w.ui.Timer1.Enabled);
    EXPECT_FALSE(w.ui.Timer2.Enabled || w.ui.Timer3.Enabled);
    EXPECT_EQ(w.motor.motor_step, 40);
    EXPECT_EQ(w.comp.net_count, 0);
    EXPECT_EQ(w.comp.way_count, 0);
}

TEST_F(RunStop, RunWhileAWireIsDrawnChangesNothing) {
    rung();
    w.ed.drawing = -1;
    // A run sets motor_step to 40, so a 7 that survives shows that the press returned before any
    // reset.
    w.motor.motor_step = 7;
    Button_Run(w);
    EXPECT_EQ(w.running, 0);
    EXPECT_EQ(w.motor.motor_step, 7);
    EXPECT_EQ(w.comp.net_count, 0);
    EXPECT_TRUE(w.ui.Toolbar1[kTbNew].Enabled);
}

TEST_F(RunStop, RunModeLocksAllButTheStopButton) {
    rung();
    // Enabled beforehand so that the loop below can see the run switch it off.
    w.ui.button(kTbDelete).Enabled = true; // a selection was made
    Button_Run(w);
    ASSERT_EQ(w.running, -1);
    for (int pos = 1; pos <= kToolbarButtons; ++pos)
        EXPECT_EQ(w.ui.button(pos).Enabled, pos == kTbRun) << "button " << pos;
    const Menus& m = w.ui.menus;
    EXPECT_FALSE(m.mnuFile.Enabled || m.mnuView.Enabled || m.mnuHelp.Enabled);
    EXPECT_EQ(w.ui.button(kTbRun).Picture, kPicStop);
    EXPECT_EQ(w.ui.button(kTbRun).ToolTipText, "Stop");
    EXPECT_FALSE(w.motor.M_option.Label8.Enabled);
    EXPECT_FALSE(w.ui.Timer1.Enabled);
    EXPECT_TRUE(w.ui.Timer2.Enabled && w.ui.Timer3.Enabled);
    EXPECT_EQ(w.motor.motor_step, 40);
}

TEST_F(RunStop, CompileFaultReturnsToACleanEditMode) {
    rung();
    b.component(kLamp, 20, 10, "H1"); // unwired
    // Differs from the 40 that Expect_Edit_Mode wants, so a failed compile must have reset it too.
    w.motor.motor_step = 3;
    Button_Run(w);
    EXPECT_EQ(texts(), std::vector<std::string>{"Error: There is short circuit."});
    Expect_Edit_Mode(w);
    EXPECT_EQ(w.motor.M_option.Label8.Caption, " >> "); // the motor panel stays collapsed
}

TEST_F(RunStop, StopClearsEveryTraceOfTheRun) {
    int relay = b.component(kTimeDelayRelay, 12, 2, "T1", "5");
    // The contact shares the name T1 with the relay, and that link is what gives its label the
    // relay's setting of 5 again after the stop.
    int contact = b.component(kOpenSwitch, 5, 2, "T1");
    auto wires = b.connect(b.left(contact), b.leftRail());
    b.connect(b.right(contact), b.left(relay));
    b.connect(b.right(relay), b.rightRail());
    // A contact of a coil the drawing lacks, as a file may hold.
    CircuitBuilder t(w, Drawn::InTables);
    int other = t.component(kOpenSwitch, 5, 6, "K9");
    int lamp = t.component(kLamp, 12, 6, "H1");
    t.connect(t.left(other), t.leftRail());
    t.connect(t.right(other), t.left(lamp));
    t.connect(t.right(lamp), t.rightRail());
    Button_Run(w);
    ASSERT_EQ(w.running, -1);
    // What a run leaves behind.
    for (int k : {relay, contact, other, lamp}) {
        w.c.k_info[k].state = w.c.k_info[k].was_on = -1;
        // Any picture other than k_type would do, since the stop has to put the plain one back.
        w.c.k[k].Picture = w.c.k_info[k].k_type + 10;
    }
    w.c.lamp[lamp].Visible = true;
    w.c.label2[contact].Caption = "2";
    w.c.label2[other].Caption = "K9 keeps this";
    w.c.l[wires[0]].BorderColor = colors::kMagenta;
    w.c.l[wires[0]].BorderWidth = 2;
    w.motor.motor_k_state = {-1, -1, -1};
    // Unlike motor_k_state, relay_x must come through the stop unchanged, and the 4s make a stray
    // reset visible.
    w.motor.relay_x = {4, 4, 4};

    Button_Run(w);
    Expect_Edit_Mode(w);
    for (int k : {relay, contact, other, lamp}) {
        const KInfo& info = w.c.k_info[k];
        // The OR of the four fields is 0 only if each of them is 0. The test planted state and
        // was_on, while net_a and net_b come from the compile.
        EXPECT_EQ(info.state | info.was_on | info.net_a | info.net_b, 0) << "component " << k;
        EXPECT_EQ(w.c.k[k].Picture, info.k_type);
    }
    EXPECT_FALSE(w.c.lamp[lamp].Visible);
    EXPECT_EQ(w.c.label2[contact].Caption, "5");
    // No coil is named K9, so there is no setting to copy and the caption stays as it was.
    EXPECT_EQ(w.c.label2[other].Caption, "K9 keeps this");
    for (int sgm = 1; sgm <= w.c.line_top(); ++sgm) {
        EXPECT_EQ(seg(sgm).BorderColor, colors::kBlack);
        EXPECT_EQ(seg(sgm).BorderWidth, 1);
        EXPECT_EQ(w.comp.line_net[static_cast<std::size_t>(sgm)], 0);
    }
    EXPECT_EQ(w.motor.motor_k_state, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(w.motor.relay_x, (std::array<int, 3>{4, 4, 4}));
}

TEST_F(RunStop, SecondRunStartsFromEmptyNetsAndWays) {
    Rung r = rung();
    Button_Run(w);
    // auto takes copies here, so the stop that empties the tables cannot change the values
    // compared later.
    auto first_ways = ways();
    auto first_net3 = net(3);
    int first_count = w.comp.net_count;
    // This press stops the first run and the next one starts the second. Were net 3 not emptied in
    // between, it would list the button and the coil twice.
    Button_Run(w);
    Button_Run(w);
    EXPECT_TRUE(s.desk.messages.empty());
    EXPECT_EQ(w.comp.net_count, first_count);
    EXPECT_EQ(net(3), first_net3);
    EXPECT_EQ(ways(), first_ways);
    EXPECT_EQ(first_ways, (std::vector<std::vector<int>>{{r.button, r.coil}}));
}

} // namespace
} // namespace veltro::test
