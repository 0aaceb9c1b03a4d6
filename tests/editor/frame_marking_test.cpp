#include <gtest/gtest.h>

#include "app/run_stop.h"
#include "editor/frame_marking.h"
#include "editor/selection.h"
#include "gesture_helpers.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

// Two rungs between the rails (x 3 and 30): K1 on y = 6, K2 on y = 13, and
// a junction T on K2's rung where a wire from K3 below joins it.
class Framing : public testing::Test {
  protected:
    void SetUp() override {
        k1 = b.component(kContactor, 10, 5, "K1");
        k1_left = b.connect(b.left(k1), b.leftRail());
        k1_right = b.connect(b.right(k1), b.rightRail());
        k2 = b.component(kContactor, 10, 12, "K2");
        k2_left = b.connect(b.left(k2), b.leftRail());
        t = b.junctionAt(20, 13);
        k2_right = b.connect(b.right(k2), b.junction(t));
        to_rail = b.connect(b.junction(t), b.rightRail());
        k3 = b.component(kContactor, 10, 19, "K3");
        branch = b.wire(b.right(k3), {Pt{20, 20}}, b.junction(t));
        ASSERT_EQ(Faults_Text(d.w), "");
    }
    // A press at (x1, y1), a drag in steps and a release at (x2, y2).
    void frame(float x1, float y1, float x2, float y2, int shift = 0) {
        Hover_At(d, x1, y1);
        d.press(x1, y1, kMouseLeft, shift);
        for (int n = 1; n <= 4; ++n)
            d.move(x1 + (x2 - x1) * n / 4, y1 + (y2 - y1) * n / 4, kMouseLeft, shift);
        d.release(x2, y2, kMouseLeft, shift);
        EXPECT_FALSE(d.w.ed.frame.look.Visible);
        EXPECT_EQ(Faults_Text(d.w), "");
    }
    // The components marked, in index order, and whether each wire is red.
    std::string marks() {
        std::string s;
        for (int i : {k1, k2, k3})
            s += d.w.c.k[i].BorderStyle == 1 ? "K" + std::to_string(i - k1 + 1) + " " : "";
        s += "|";
        for (const auto* wire : {&k1_left, &k1_right, &k2_left, &k2_right, &to_rail, &branch}) {
            bool all = true, any = false;
            for (int seg : *wire) {
                all = all && Is_Red(d.w, seg);
                any = any || Is_Red(d.w, seg);
            }
            s += all ? "r" : any ? "?" : "-";
        }
        s += d.w.c.nd[t].BorderColor == colors::kRed ? " T" : "";
        return s;
    }

    EditorDriver d;
    CircuitBuilder b{d.w, Drawn::InTables};
    int k1 = 0, k2 = 0, k3 = 0, t = 0;
    std::vector<int> k1_left, k1_right, k2_left, k2_right, to_rail, branch;
};

TEST_F(Framing, AFrameMarksWhatLiesWhollyInsideItAsCtrlPressesWould) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        const char* marks;
    };
    const Case cases[] = {
        {"the first rung", 2, 4, 31, 8.5f, "K1 |rr----"},
        {"dragged the other way", 31, 8.5f, 2, 4, "K1 |rr----"},
        {"half over K1: no component", 25, 9, 11, 4, "|------"},
        // T takes every wire it joins, K3's too.
        {"the second rung with its junction", 2, 11, 31, 15, "K2 |--rrrr T"},
        {"only the junction", 19, 12, 21.5f, 14.5f, "|---rrr T"},
        {"the free surface below", 35, 25, 45, 28, "|------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deselect(d.w);
        frame(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_TRUE(d.w.ui.button(kTbDelete).Enabled);
    }
}

TEST_F(Framing, CtrlAddsToTheMarksAndAPlainFrameReplacesThem) {
    frame(2, 4, 31, 8.5f);
    frame(2, 18, 15, 22, kCtrlKey);
    EXPECT_EQ(marks(), "K1 K3 |rr---r");
    frame(2, 18, 15, 22);
    EXPECT_EQ(marks(), "K3 |-----r");
}

TEST_F(Framing, AClickIsNoFrameAndAPressAtATerminalStillDrawsAWire) {
    frame(2, 4, 31, 8.5f);
    // A press and release at one point marks nothing more and takes nothing.
    Hover_At(d, 40, 25);
    d.click(40, 25);
    EXPECT_EQ(marks(), "K1 |rr----");
    // From K3's free left terminal a drag draws a wire, not a frame.
    Deselect(d.w);
    const int segments = Live_Segments(d.w.c);
    Stroke(d, 9.85f, 20, 3, 22);
    EXPECT_EQ(marks(), "|------");
    EXPECT_GT(Live_Segments(d.w.c), segments);
    EXPECT_EQ(Faults_Text(d.w), "");
}

TEST_F(Framing, SelectAllMarksEverythingAndNothingActsInRunMode) {
    Select_All(d.w);
    EXPECT_EQ(marks(), "K1 K2 K3 |rrrrrr T");
    Deselect(d.w);
    b.connect(b.left(k3), b.leftRail());
    Button_Run(d.w);
    ASSERT_NE(d.w.running, 0);
    Select_All(d.w);
    frame(2, 4, 31, 8.5f);
    EXPECT_EQ(marks(), "|------");
}

} // namespace
} // namespace veltro::test
