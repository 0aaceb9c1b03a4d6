#include "sim_fixture.h"

namespace veltro::test {
namespace {

TEST_F(SimTest, RightButtonLatchesAStopButtonUntilClickedAgain) {
    SealIn s = Build_Seal_In();
    run();
    press(s.stop, 2);
    release(s.stop, 2);
    EXPECT_EQ(state(s.stop), -1);
    EXPECT_EQ(picture(s.stop), 15);
    click(s.start);
    EXPECT_EQ(state(s.coil), 0); // the latched stop keeps the coil from starting

    // A left press on the latched button keeps it pressed; its release lets go.
    press(s.stop, 1);
    EXPECT_EQ(state(s.stop), -1);
    release(s.stop, 1);
    EXPECT_EQ(state(s.stop), 0);
    EXPECT_EQ(picture(s.stop), 5);
    click(s.start);
    EXPECT_EQ(state(s.coil), -1);

    // A right click on a latched button releases it too.
    click(s.stop, 2);
    EXPECT_EQ(state(s.stop), -1);
    click(s.stop, 2);
    EXPECT_EQ(state(s.stop), 0);
}

TEST_F(SimTest, JogOpensItsClosedContactFirstAndBreaksTheSealIn) {
    // S1 starts K1, which seals in through its own contact and the jog's
    // normally closed contact; the jog's normally open contact feeds K1 directly.
    int s1 = b.component(kStartButton, 5, 4, "S1");
    int seal = b.component(kOpenSwitch, 5, 8, "K1");
    int jog = b.component(kJogButton, 11, 8, "J1");
    int k1 = b.component(kContactor, 20, 4, "K1");
    int jog_no = b.partner(jog);
    b.connect(b.left(s1), b.leftRail());
    b.connect(b.right(s1), b.left(k1));
    b.connect(b.left(seal), b.leftRail());
    b.connect(b.right(seal), b.left(jog));
    b.wire(b.right(jog), {{16, 9}}, b.onWire(16, 5));
    b.connect(b.left(jog_no), b.leftRail());
    b.wire(b.right(jog_no), {{17, 10}}, b.onWire(17, 5));
    b.connect(b.right(k1), b.rightRail());
    run();

    click(s1);
    ASSERT_EQ(state(k1), -1); // sealed in through the jog's closed contact
    press(jog);
    EXPECT_EQ(state(jog), -1);
    EXPECT_EQ(state(jog_no), -1);
    EXPECT_EQ(picture(jog), 16);
    EXPECT_EQ(state(k1), -1); // now fed by the jog's open contact
    release(jog);
    EXPECT_EQ(state(jog_no), 0);
    EXPECT_EQ(state(jog), 0);
    EXPECT_EQ(picture(jog), 6);
    cycle(3);
    EXPECT_EQ(state(k1), 0); // the coil drops with the jog
}

TEST_F(SimTest, JogBreaksBeforeItMakes) {
    // A lamp behind the jog's two contacts in series would light for one
    // cycle if the open contact closed before the closed one opened. The
    // editor refuses a wire between a jog's own contacts.
    CircuitBuilder t{w, Drawn::InTables};
    int jog = t.component(kJogButton, 5, 4, "J1");
    int jog_no = t.partner(jog);
    int h1 = t.component(kLamp, 15, 4, "H1");
    t.connect(t.left(jog), t.leftRail());
    t.wire(t.right(jog), {{8, 5}, {8, 7}, {4, 7}, {4, 6}}, t.left(jog_no));
    t.wire(t.right(jog_no), {{10, 6}, {10, 5}}, t.left(h1));
    t.connect(t.right(h1), t.rightRail());
    run();
    press(jog);
    release(jog);
    EXPECT_EQ(info(h1).was_on, 0);
}

TEST_F(SimTest, AContactorHeldByHandStaysOnWithItsContactsUntilReleased) {
    int s1 = b.component(kStartButton, 5, 4, "S1");
    int k1 = b.component(kContactor, 15, 4, "K1");
    int c1 = b.component(kOpenSwitch, 5, 8, "K1");
    int h1 = b.component(kLamp, 15, 8, "H1");
    series(s1, k1);
    series(c1, h1);
    run();
    press(k1);
    // Its contacts follow at once; the lamp's way at the next tick.
    EXPECT_EQ(state(k1), -1);
    EXPECT_EQ(picture(k1), 11);
    EXPECT_EQ(state(c1), -1);
    EXPECT_FALSE(w.c.lamp[h1].Visible);
    cycle(3);
    EXPECT_EQ(state(k1), -1);
    EXPECT_TRUE(w.c.lamp[h1].Visible);
    release(k1);
    EXPECT_EQ(state(k1), -1); // no cycle on release
    cycle();
    EXPECT_EQ(state(k1), 0);
    EXPECT_EQ(state(c1), 0);
}

TEST_F(SimTest, PressesOnContactsRelaysAndLampsDoNothingAndPointerShowsWhatCanBePressed) {
    SealIn s = Build_Seal_In();
    int t1 = b.component(kTimeDelayRelay, 18, 12, "T1", "2");
    int h1 = b.component(kLamp, 18, 16, "H1");
    int s2 = b.component(kStartButton, 5, 12, "S2");
    int s3 = b.component(kStartButton, 5, 16, "S3");
    series(s2, t1);
    series(s3, h1);
    run();
    for (int i : {s.seal, t1, h1}) {
        press(i);
        release(i);
        EXPECT_EQ(state(i), 0);
    }
    struct Case {
        int comp;
        Pointer pointer;
    } cases[] = {{s.start, Pointer::Hand},   {s.stop, Pointer::Hand}, {s.coil, Pointer::Hand},
                 {s.seal, Pointer::Default}, {t1, Pointer::Default},  {h1, Pointer::Default}};
    for (const Case& c : cases) {
        w.ui.MousePointer = Pointer::Default;
        Run_k_MouseMove(w, c.comp);
        EXPECT_EQ(w.ui.MousePointer, c.pointer) << c.comp;
    }
}

} // namespace
} // namespace veltro::test

namespace veltro::test {
namespace {

TEST_F(SimTest, AMotorFaultInsideAPressEndsTheHandler) {
    // Both contactors of the reversing circuit pull in at the first cycle;
    // pressing the jog before any tick runs that cycle inside the press.
    int k1 = b.component(kContactor, 12, 4, "K1");
    int k2 = b.component(kContactor, 12, 8, "K2");
    int jog = b.component(kJogButton, 5, 12, "J1");
    int h1 = b.component(kLamp, 15, 12, "H1");
    for (int k : {k1, k2}) {
        b.connect(b.left(k), b.leftRail());
        b.connect(b.right(k), b.rightRail());
    }
    series(jog, h1);
    w.motor.motor_type = 3;
    w.motor.motor_k_label = {"K1", "K2", ""};
    run();
    press(jog);
    EXPECT_EQ(w.running, 0);
    ASSERT_EQ(st.desk.messages.size(), 1u); // once: no second cycle ran in edit mode
    EXPECT_EQ(st.desk.messages[0].text, "Error: Short circuit in motor drive.");
    EXPECT_EQ(state(b.partner(jog)), 0);
    release(jog); // arrives in edit mode and is ignored
    EXPECT_EQ(w.running, 0);
    EXPECT_EQ(st.desk.messages.size(), 1u);
}

} // namespace
} // namespace veltro::test
