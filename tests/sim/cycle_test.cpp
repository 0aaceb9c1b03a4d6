#include "sim_fixture.h"

namespace veltro::test {
namespace {

TEST_F(SimTest, SealInStartsWithThePressAndStopsWithTheStopButton) {
    SealIn s = Build_Seal_In();
    run();
    press(s.start);
    // The coil pulls in in the press's own cycle; its contact follows at the cycle's end.
    EXPECT_EQ(state(s.coil), -1);
    EXPECT_EQ(picture(s.coil), 11);
    EXPECT_EQ(state(s.seal), -1);
    EXPECT_EQ(picture(s.seal), 13);
    release(s.start);
    EXPECT_EQ(picture(s.start), 4);
    cycle(5);
    EXPECT_EQ(state(s.coil), -1);
    EXPECT_EQ(info(s.coil).was_on, -1);

    press(s.stop);
    EXPECT_EQ(state(s.coil), 0);
    EXPECT_EQ(state(s.seal), 0);
    EXPECT_EQ(picture(s.stop), 15);
    release(s.stop);
    cycle(3);
    EXPECT_EQ(state(s.coil), 0);
    EXPECT_EQ(picture(s.coil), 1);
    EXPECT_EQ(info(s.coil).was_on, -1); // only leaving run mode clears it
}

TEST_F(SimTest, AContactFollowsTheCoilItIsNamedForInEachRun) {
    // The contacts of each coil are listed once per run: a contact renamed
    // between two runs follows its new coil in the second.
    int s1 = b.component(kStartButton, 5, 4, "S1"), k1 = b.component(kContactor, 18, 4, "K1");
    int s2 = b.component(kStartButton, 5, 8, "S2"), k2 = b.component(kContactor, 18, 8, "K2");
    int contact = b.component(kOpenSwitch, 5, 12, "K1"), lamp = b.component(kLamp, 18, 12, "H1");
    series(s1, k1);
    series(s2, k2);
    series(contact, lamp);
    run();
    press(s1);
    EXPECT_EQ(state(contact), -1);
    release(s1);
    cycle();
    EXPECT_EQ(state(contact), 0);
    Button_Run(w);
    w.c.Label1[contact].Caption = "K2";
    run();
    press(s1);
    EXPECT_EQ(state(k1), -1);
    EXPECT_EQ(state(contact), 0);
    release(s1);
    press(s2);
    EXPECT_EQ(state(contact), -1);
    EXPECT_EQ(picture(contact), 13);
    cycle();
    EXPECT_EQ(state(lamp), -1);
}

TEST_F(SimTest, ConductingWaysAreMagentaAndThickTheOthersBlackAndThin) {
    int s1 = b.component(kStartButton, 5, 4, "S1");
    int s2 = b.component(kStartButton, 5, 8, "S2");
    int k1 = b.component(kContactor, 18, 4, "K1");
    auto w1 = b.connect(b.left(s1), b.leftRail());
    auto w2 = b.connect(b.left(s2), b.leftRail());
    b.connect(b.right(s1), b.left(k1));
    auto m2 = b.wire(b.right(s2), {{12, 9}}, b.onWire(12, 5));
    auto m1 = b.wireAt(b.right(s1)), shared = b.wireAt(b.left(k1));
    auto out = b.connect(b.right(k1), b.rightRail());
    run();
    int ways = 0;
    for (int wi = 1; wi <= w.comp.way_count; ++wi)
        ways += w.comp.way[wi].comp_count != 0;
    ASSERT_EQ(ways, 2);
    press(s1, 2); // latched: stays pressed
    release(s1, 2);
    cycle();
    auto look = [&](const std::vector<int>& segs, Rgb colour, int width) {
        for (int seg : segs) {
            EXPECT_EQ(w.c.l[seg].BorderColor, colour) << "segment " << seg;
            EXPECT_EQ(w.c.l[seg].BorderWidth, width) << "segment " << seg;
        }
    };
    for (const auto* segs : {&w1, &m1, &shared, &out})
        look(*segs, colors::kMagenta, 2);
    for (const auto* segs : {&w2, &m2})
        look(*segs, colors::kBlack, 1);
    click(s1, 2); // let go
    cycle();
    for (const auto* segs : {&w1, &w2, &m1, &m2, &shared, &out})
        look(*segs, colors::kBlack, 1);
}

TEST_F(SimTest, ALampShowsItsDiscOnlyWhileItsWayConducts) {
    int s1 = b.component(kStartButton, 5, 4, "S1");
    int h1 = b.component(kLamp, 15, 4, "H1");
    w.c.lamp[h1].FillColor = Rgb::fromBgr(0x00FF00);
    series(s1, h1);
    run();
    cycle();
    EXPECT_FALSE(w.c.lamp[h1].Visible);
    press(s1);
    EXPECT_TRUE(w.c.lamp[h1].Visible);
    EXPECT_EQ(w.c.lamp[h1].FillColor, Rgb::fromBgr(0x00FF00));
    EXPECT_EQ(picture(h1), 10);
    release(s1);
    EXPECT_FALSE(w.c.lamp[h1].Visible);
}

TEST_F(SimTest, StopAfterARunClearsEveryTraceAndTheNextRunStartsClean) {
    SealIn s = Build_Seal_In();
    int k2 = b.component(kContactor, 18, 12, "K2");
    int s2 = b.component(kStartButton, 5, 12, "S2");
    series(s2, k2);
    run();
    click(s.start);
    press(k2); // held by hand when the run ends
    Button_Run(w);
    EXPECT_EQ(w.running, 0);
    EXPECT_EQ(state(s.coil), 0);
    EXPECT_EQ(picture(s.coil), 1);
    EXPECT_EQ(picture(s.seal), 3);
    for (int seg = 1; seg <= w.c.line_top(); ++seg)
        if (w.c.line_in_use(seg)) {
            EXPECT_EQ(w.c.l[seg].BorderColor, colors::kBlack);
        }
    run();
    // Nobody holds K2 in the new run: it drops at the first tick.
    EXPECT_EQ(info(k2).forced, 0);
    cycle();
    EXPECT_EQ(state(k2), 0);
    EXPECT_EQ(state(s.coil), 0);
}

} // namespace
} // namespace veltro::test

namespace veltro::test {
namespace {

// An unbound slot has no name to share: a coil that has none either (a file
// can hold one) must not close it.
TEST_F(SimTest, ACoilWithoutANameClosesNoUnboundMotorSlot) {
    int k1 = b.component(kContactor, 12, 4, "K1");
    int unnamed = b.component(kContactor, 12, 8, "K2");
    for (int k : {k1, unnamed}) {
        b.connect(b.left(k), b.leftRail());
        b.connect(b.right(k), b.rightRail());
    }
    w.c.Label1[unnamed].Caption = "";
    w.motor.motor_type = 4; // star-delta: all three slots closed is a fault
    w.motor.motor_k_label = {"K1", "", ""};
    run();
    cycle(2);
    EXPECT_EQ(w.running, -1) << (st.desk.messages.empty() ? "" : st.desk.messages[0].text);
    EXPECT_EQ(state(unnamed), -1);
    EXPECT_EQ(w.motor.motor_k_state, (std::array<int, 3>{-1, 0, 0}));
}

} // namespace
} // namespace veltro::test
