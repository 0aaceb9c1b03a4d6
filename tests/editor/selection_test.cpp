/*
 * Checks how Ctrl presses mark components, wires and junctions for deletion, and what clears the
 * marks again. A marked component shows a border, marked wires and junctions turn red, and the
 * toolbar's Delete button is enabled along with them. The tests share one small circuit, built by
 * the fixture and checked for soundness first, so a fault found later comes from the gesture under
 * test.
 */
#include <gtest/gtest.h>

#include "app/run_stop.h"
#include "editor/selection.h"
#include "gesture_helpers.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

// K1 wired to both rails on the rung y = 6; a jog button J wired to K1's
// rung below through its partner; a junction T where a third wire from K2
// joins K1's wire to the right rail.
class Marks : public testing::Test {
  protected:
    // The junction has to exist before the wires that end on it, and K2 before the partner's wire.
    // K2's right terminal is at (20,13), so the branch begins with a segment of zero length and
    // then runs up to the junction.
    void SetUp() override {
        k1 = b.component(kContactor, 10, 5, "K1");
        left = b.connect(b.left(k1), b.leftRail());
        t = b.junctionAt(20, 6);
        to_t = b.connect(b.right(k1), b.junction(t));
        to_rail = b.connect(b.junction(t), b.rightRail());
        k2 = b.component(kContactor, 18, 12, "K2");
        branch = b.wire(b.right(k2), {Pt{20, 13}}, b.junction(t));
        jog = b.component(kJogButton, 10, 20, "J");
        partner_wire = b.wire(b.right(b.partner(jog)), {Pt{16, 22}, Pt{16, 13}}, b.left(k2));
        // Starts from a known state, so that a test finding Delete enabled knows that a press did
        // it.
        d.w.ui.button(kTbDelete).Enabled = false;
        ASSERT_EQ(Faults_Text(d.w), "");
    }
    void expect_red(const std::vector<int>& segs, bool red) {
        for (int s : segs)
            EXPECT_EQ(Is_Red(d.w, s), red) << "segment " << s;
    }
    bool flag() { return d.w.ui.button(kTbDelete).Enabled; }

    EditorDriver d;
    CircuitBuilder b{d.w, Drawn::InTables};
    int k1 = 0, k2 = 0, jog = 0, t = 0;
    std::vector<int> left, to_t, to_rail, branch, partner_wire;
};

// Marking goes as far as the junction at (20,6) and stops there: the wire up to it turns red, and
// the two wires beyond it do not.
TEST_F(Marks, ACtrlPressOnAComponentMarksItAndTheWiresAtItsTerminals) {
    Ctrl_Click_Component(d, k1);
    EXPECT_EQ(d.w.c.k[k1].BorderStyle, 1);
    expect_red(left, true);
    expect_red(to_t, true);
    expect_red(to_rail, false); // another wire beyond the junction
    expect_red(branch, false);
    EXPECT_TRUE(flag());
    // Twice changes nothing; the release after it tidied nothing away.
    const int segments = Live_Segments(d.w.c);
    // The right button with Ctrl marks as the left one does, and a second press does not toggle
    // the mark off.
    Ctrl_Click_Component(d, k1, kMouseRight);
    EXPECT_EQ(d.w.c.k[k1].BorderStyle, 1);
    expect_red(left, true);
    EXPECT_EQ(Live_Segments(d.w.c), segments);
    EXPECT_EQ(Faults_Text(d.w), "");
}

// The wire hangs on the partner's terminal and not on the jog button's own, so it turns red only
// if marking follows the pair.
TEST_F(Marks, AJogButtonTakesItsHiddenPartnersWiresWithoutABorderOnThePartner) {
    Ctrl_Click_Component(d, jog);
    EXPECT_EQ(d.w.c.k[jog].BorderStyle, 1);
    EXPECT_EQ(d.w.c.k[b.partner(jog)].BorderStyle, 0);
    expect_red(partner_wire, true);
}

TEST_F(Marks, ACtrlPressOnTheSurfaceMarksTheJunctionOrTheWireUnderThePointer) {
    struct Case {
        float x, y;
        char what; // 'n' junction, 's' segment, '-' nothing
    };
    // The first point lies inside the dot centred on (20,6), the second 0.1 below the wire to the
    // right rail, and the third away from both. A junction takes the three wires that meet at it,
    // a segment press here just the one wire.
    const Case cases[] = {{20.1f, 6.1f, 'n'}, {25, 6.1f, 's'}, {25, 9, '-'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deselect(d.w);
        // Moves the pointer away first, so that a hover left from the case before cannot decide
        // what the next press marks.
        Hover_At(d, 1, 1);
        Ctrl_Click_At(d, c.x, c.y);
        // Delete is expected to be enabled even after the press that finds nothing to mark.
        EXPECT_TRUE(flag());
        const ShapeCtl& dot = d.w.c.nd[t];
        EXPECT_EQ(dot.FillColor == colors::kRed && dot.BorderColor == colors::kRed, c.what == 'n');
        expect_red(to_rail, c.what != '-');
        expect_red(to_t, c.what == 'n');
        expect_red(branch, c.what == 'n');
        expect_red(left, false);
        EXPECT_EQ(d.w.ed.hot_nd, 0);
        EXPECT_EQ(d.w.ed.hot_line, 0);
        EXPECT_EQ(Faults_Text(d.w), "");
    }
}

// On an image, the marks stay only if Ctrl is held alone; adding Shift clears them. On the
// surface, the middle button clears them even with Ctrl, while a plain left press keeps them. The
// point (19,13) lies on K2's image.
TEST_F(Marks, ThePressesThatClearTheMarksAndThoseThatKeepThem) {
    struct Case {
        const char* what;
        float x, y;
        int button, shift;
        bool cleared;
    };
    const Case cases[] = {
        {"plain press on an image", 19, 13, kMouseLeft, 0, true},
        {"right press on an image", 19, 13, kMouseRight, 0, true},
        {"Ctrl+Shift press on an image", 19, 13, kMouseLeft, kCtrlKey | kShiftKey, true},
        {"right press on the surface", 25, 25, kMouseRight, 0, true},
        {"middle press on the surface", 25, 25, kMouseMiddle, kCtrlKey, true},
        {"left press on the surface", 25, 25, kMouseLeft, 0, false},
        {"Ctrl press on another image", 19, 13, kMouseLeft, kCtrlKey, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deselect(d.w);
        Ctrl_Click_Component(d, k1);
        Ctrl_Click_At(d, 20.1f, 6.1f); // the junction
        // The dot must be at its hover size here, or the check for its return to 0.4 would prove
        // nothing.
        ASSERT_EQ(d.w.c.nd[t].Width, 0.6f);
        d.click(c.x, c.y, c.button, c.shift);
        EXPECT_EQ(flag(), !c.cleared);
        EXPECT_EQ(d.w.c.k[k1].BorderStyle, c.cleared ? 0 : 1);
        expect_red(left, !c.cleared);
        const ShapeCtl& dot = d.w.c.nd[t];
        EXPECT_EQ(dot.FillColor == colors::kRed, !c.cleared);
        if (c.cleared) {
            // Back from the hover size to the plain dot about the same centre.
            EXPECT_FLOAT_EQ(dot.Width, 0.4f);
            EXPECT_FLOAT_EQ(dot.Left, 19.8f);
            EXPECT_FLOAT_EQ(dot.Top, 5.8f);
        }
        EXPECT_EQ(Faults_Text(d.w), "");
    }
}

TEST_F(Marks, NoMarkingWhileAWireIsDrawn) {
    const int k3 = b.component(kContactor, 24, 25, "K3");
    // The press is 0.15 left of K3's left terminal at (24,26), close enough to start a wire there.
    Stroke(d, 23.85f, 26, 20, 28); // released on nothing: the wire stays open
    ASSERT_NE(d.w.ed.drawing, 0);
    Ctrl_Click_Component(d, k1);
    Hover_At(d, 25, 6.1f);
    EXPECT_NE(d.w.ed.drawing, 0);
    EXPECT_EQ(d.w.c.k[k1].BorderStyle, 0);
    expect_red(to_rail, false);
    EXPECT_FALSE(flag());
    Form_KeyDown(d.w, kKeyEscape);
    // Escape must also free the terminal that the abandoned wire had taken.
    EXPECT_EQ(d.w.c.k_rec(k3).slot1, EndRef{});
    EXPECT_EQ(Faults_Text(d.w), "");
}

TEST_F(Marks, StartingARunClearsTheMarksAndStoppingLeavesDeleteOff) {
    Ctrl_Click_Component(d, k1);
    Button_Run(d.w);
    EXPECT_EQ(d.w.c.k[k1].BorderStyle, 0);
    expect_red(left, false);
    EXPECT_FALSE(flag());
    // The same call starts and stops a run. It is repeated only if the run did start, since
    // otherwise it would try to start one again.
    if (d.w.running != 0) Button_Run(d.w);
    EXPECT_FALSE(flag());
}

} // namespace
} // namespace veltro::test
