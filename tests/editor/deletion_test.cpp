/*
 * Marks parts of small circuits with Ctrl-presses, deletes them, and compares what is left with
 * the expected wires, junctions, coil names and panels. A case draws through the builder or the
 * mouse, marks, then sends the Delete key or the tool bar's button. Builder and driver work on the
 * same circuit, so a gesture acts on what was just built. The consistency check runs after most
 * deletions, because a stale reference between a wire and its ends would not show in the drawing
 * itself. The coil cases start from a larger shared circuit with contacts and a motor panel that
 * refer to coils by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/undo_commands.h"
#include "editor/deletion.h"
#include "editor/selection.h"
#include "gesture_helpers.h"
#include "motor/motor_panel.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

class Deleting : public testing::Test {
  protected:
    // The check returns its findings as text, so a failure prints what is inconsistent and not
    // just that something is.
    void expect_sound() { EXPECT_EQ(Faults_Text(d.w), ""); }
    // Has to stay declared before the builder, whose initializer takes the driver's circuit;
    // members are constructed in order of declaration.
    EditorDriver d;
    CircuitBuilder b{d.w, Drawn::InTables};
};

TEST_F(Deleting, AComponentGoesWithBothWiresAndItsIndicesAreReusedLastFreedFirst) {
    const int k = b.component(kContactor, 10, 5, "K1");
    const auto left = b.connect(b.left(k), b.leftRail());
    const auto right = b.connect(b.right(k), b.rightRail());
    const std::vector<std::string> coils = d.w.ed.Combo1.items;
    Ctrl_Click_Component(d, k);
    Press_Delete(d);
    expect_sound();
    const Circuit& c = d.w.c;
    EXPECT_FALSE(c.k_in_use(k));
    EXPECT_FALSE(c.k.exists(k) || c.Label1.exists(k) || c.label2.exists(k));
    EXPECT_EQ(Live_Segments(c), 0);
    // A rail entry of 0 means that no wire ends there, so both rails must have let go of their
    // wire.
    for (int e : c.r0_lines)
        EXPECT_EQ(e, 0);
    for (int e : c.r1_lines)
        EXPECT_EQ(e, 0);
    EXPECT_EQ(c.free_eleman_count, c.eleman_top); // every record is free again
    EXPECT_TRUE(d.w.ed.Combo1.items.empty());
    EXPECT_FALSE(d.w.ui.button(kTbDelete).Enabled);
    // The changed flag reads -1 once the document is marked and 0 while it is not.
    EXPECT_EQ(d.w.doc.changed, -1);
    // The component went last, the right wire before it.
    EXPECT_EQ(d.place(kLamp, 14, 14), k);
    EXPECT_EQ(d.w.c.Load_Line(), right.back());
    (void)coils;
    (void)left;
}

// K1 -> junction T at (20, 6) -> right rail, and K2 below with a wire up
// into T. Each case deletes one of the three wires by a Ctrl-press on it.
TEST_F(Deleting, AJunctionLeftWithTwoWiresBecomesAStraightWireOrABend) {
    // K1's right terminal is at 12,6, K2's at 20,13 and the right rail at x = 30. In a shape,
    // (2:1) and (2:2) are the ends on K1 and K2, and (5:1) is the end on the rail. Without the
    // branch, 12,6-20,6 and 20,6-30,6 are in line and become one segment. Without the rail wire,
    // both remaining wires end at the junction, so K2's is turned round to continue K1's. Without
    // K1's wire, K2's already runs into the rail wire and nothing turns.
    struct Case {
        const char* what;
        float x, y; // a point on the wire to delete
        std::vector<std::string> shapes;
    };
    const Case cases[] = {
        {"the branch: in line, one straight segment", 20.1f, 10, {"(2:1) 12,6 30,6 (5:1)"}},
        {"the rail wire: a bend, one wire turned", 25, 6.1f, {"(2:1) 12,6 20,6 20,13 (2:2)"}},
        {"K1's wire: a bend", 15, 6.1f, {"(2:2) 20,13 20,6 30,6 (5:1)"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        // A driver per case gives every case the same component and junction indices, which the
        // expected shapes depend on.
        EditorDriver dd;
        CircuitBuilder bb{dd.w, Drawn::InTables};
        const int k1 = bb.component(kContactor, 10, 5, "K1");
        const int k2 = bb.component(kContactor, 18, 12, "K2");
        const int n = bb.junctionAt(20, 6);
        bb.connect(bb.right(k1), bb.junction(n));
        bb.connect(bb.junction(n), bb.rightRail());
        bb.connect(bb.right(k2), bb.junction(n));
        ASSERT_EQ(Faults_Text(dd.w), "");
        Ctrl_Click_At(dd, t.x, t.y);
        Press_Delete(dd);
        EXPECT_EQ(Faults_Text(dd.w), "");
        EXPECT_FALSE(dd.w.c.nd.exists(n));
        // The count must be cleared along with the dot, or a junction that takes index n later
        // would start with wires it does not have.
        EXPECT_EQ(dd.w.c.nd_lines[static_cast<std::size_t>(n)].count, 0);
        EXPECT_EQ(Wire_Shapes(dd.w.c), t.shapes);
        // Asking for a new junction returns n, which shows that the index really went back to the
        // free ones. The call takes it again, so it comes last.
        EXPECT_EQ(dd.w.c.Load_Nd(), n);
    }
}

// Two ways a junction's leftovers can be uneven: a zero-length stub at it
// (a file keeps heights whole, so a 0.3 stub can come back as nothing), and
// a wire drawn to it a rounding error beside the others.
TEST_F(Deleting, AJunctionsZeroStubOrUnevenEndStillJoinsCleanly) {
    // With the stub, K1's wire is 12,6-20,6 plus a segment from 20,6 to 20,6. Once K2's wire is
    // gone, these two and the rail segment must end up as a single 12,6-30,6. In the other case
    // K1's one segment and K2's two stay separate legs, since they meet at corners, which makes
    // three.
    struct Case {
        const char* what;
        bool stub;
        std::vector<std::string> shapes;
        int segments;
    };
    const Case cases[] = {
        {"a zero-length stub", true, {"(2:1) 12,6 30,6 (5:1)"}, 1},
        {"an end a rounding error off", false, {"(2:1) 12,6 20,6 20,13 16,13 (2:2)"}, 3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        EditorDriver dd;
        CircuitBuilder bb{dd.w, Drawn::InTables};
        const int k1 = bb.component(kContactor, 10, 5, "K1");
        const int k2 = bb.component(kContactor, 14, 12, "K2");
        const int n = bb.junctionAt(20, 6);
        if (t.stub)
            bb.wire(bb.right(k1), {Pt{20, 6}}, bb.junction(n));
        else
            bb.connect(bb.right(k1), bb.junction(n));
        bb.connect(bb.junction(n), bb.rightRail());
        const auto up = bb.wire(bb.right(k2), {Pt{20, 13}}, bb.junction(n));
        if (!t.stub) {
            // The largest float below 20, about 0.000002 less. The end of the horizontal leg and
            // both ends of the vertical one move together, so the wire stays connected and upright
            // and misses the junction's x by that one step.
            const float off = std::nextafter(20.0f, 0.0f);
            dd.w.c.l[up[0]].X2 = dd.w.c.l[up[1]].X1 = dd.w.c.l[up[1]].X2 = off;
        }
        // The check accepts the stub and the tiny offset, so a fault found after Delete comes from
        // the joining.
        ASSERT_EQ(Faults_Text(dd.w), "");
        if (t.stub)
            Ctrl_Click_At(dd, 18, 13.1f); // K2's wire
        else
            Ctrl_Click_At(dd, 25, 6.1f); // the rail wire
        Press_Delete(dd);
        EXPECT_EQ(Faults_Text(dd.w), "");
        EXPECT_EQ(Wire_Shapes(dd.w.c), t.shapes);
        EXPECT_EQ(Live_Segments(dd.w.c), t.segments);
    }
}

// The junction starts with three wires. Deleting K1 and K2 takes two of them in one go, and the
// dot must survive as the end of K3's wire; it disappears when that last wire does.
TEST_F(Deleting, AJunctionKeepsItsDotWithOneWireAndGoesWithNone) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int k2 = b.component(kContactor, 18, 12, "K2");
    const int k3 = b.component(kContactor, 30, 12, "K3");
    const int n = b.junctionAt(20, 6);
    b.connect(b.right(k1), b.junction(n));
    b.wire(b.right(k2), {Pt{20, 13}}, b.junction(n));
    b.wire(b.left(k3), {Pt{25, 13}, Pt{25, 6}}, b.junction(n));
    Ctrl_Click_Component(d, k1);
    Ctrl_Click_Component(d, k2);
    Press_Delete(d);
    expect_sound();
    EXPECT_TRUE(d.w.c.nd.exists(n));
    EXPECT_EQ(d.w.c.nd_lines[static_cast<std::size_t>(n)].count, 1);
    Ctrl_Click_Component(d, k3);
    Press_Delete(d);
    expect_sound();
    EXPECT_FALSE(d.w.c.nd.exists(n));
    EXPECT_EQ(Live_Segments(d.w.c), 0);
}

TEST_F(Deleting, AMarkedJunctionGoesWithAllItsWires) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int k2 = b.component(kContactor, 18, 12, "K2");
    const int n = b.junctionAt(20, 6);
    b.connect(b.right(k1), b.junction(n));
    b.connect(b.junction(n), b.rightRail());
    b.wire(b.right(k2), {Pt{20, 13}}, b.junction(n));
    // The press is 0.1 off the centre on both axes, near the wires as well, and still has to pick
    // the junction.
    Ctrl_Click_At(d, 20.1f, 6.1f);
    Press_Delete(d);
    expect_sound();
    EXPECT_FALSE(d.w.c.nd.exists(n));
    EXPECT_EQ(Live_Segments(d.w.c), 0);
    EXPECT_TRUE(d.w.c.k_in_use(k1) && d.w.c.k_in_use(k2));
    // A terminal with no wire holds a default EndRef. Here K1 itself stays, so its right terminal
    // must be released although the component was not deleted.
    EXPECT_EQ(d.w.c.k_rec(k1).slot3, EndRef{});
}

TEST_F(Deleting, TheOtherComponentsTerminalIsFreedAndTakesANewWire) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int k2 = b.component(kContactor, 20, 5, "K2");
    b.connect(b.right(k1), b.left(k2));
    Ctrl_Click_Component(d, k1);
    Press_Delete(d);
    expect_sound();
    // A reference left in K2's left terminal would name a freed segment, and the new wire to the
    // left rail below would find the terminal taken.
    EXPECT_EQ(d.w.c.k_rec(k2).slot1, EndRef{});
    b.connect(b.left(k2), b.leftRail());
    expect_sound();
}

// The jog button occupies two component records, and only the first is pressed. Its partner has a
// wire of its own to the right rail, which must go too.
TEST_F(Deleting, AJogButtonTakesItsPartnerAndThePartnersWires) {
    const int jog = b.component(kJogButton, 10, 5, "J1");
    const int p = b.partner(jog);
    b.connect(b.left(jog), b.leftRail());
    b.wire(b.right(p), {Pt{20, 7}}, b.rightRail());
    Ctrl_Click_Component(d, jog);
    Press_Delete(d);
    expect_sound();
    EXPECT_FALSE(d.w.c.k_in_use(jog));
    EXPECT_FALSE(d.w.c.k_in_use(p));
    EXPECT_FALSE(d.w.c.k.exists(p));
    EXPECT_EQ(Live_Segments(d.w.c), 0);
    // Both records give their index back; a count of 1 would mean that the partner's was lost.
    EXPECT_EQ(d.w.c.free_k_count, 2);
}

// Coils K1, K2, K3; contacts on K2, K3 and K1; an unnamed coil.
class CoilDeleting : public Deleting {
  protected:
    void SetUp() override {
        // The list's size before each push gives the column, so the coils stand at x = 5, 10 and
        // 15.
        for (const char* name : {"K1", "K2", "K3"})
            coils.push_back(
                b.component(kContactor, 5 + 5 * static_cast<int>(coils.size()), 5, name));
        // The contacts are made in another order than the coils, so a contact's own place cannot
        // be mistaken for its coil's position.
        on_k2 = b.component(kOpenSwitch, 5, 12, "K2");
        on_k3 = b.component(kClosedSwitch, 10, 12, "K3");
        on_k1 = b.component(kOpenSwitch, 15, 12, "K1");
        unnamed = b.component(kTimeDelayRelay, 20, 12, "Label");
        d.w.ed.Combo1.items.pop_back(); // an unnamed coil is not in the list
        ASSERT_EQ(d.w.ed.Combo1.items, (std::vector<std::string>{"K1", "K2", "K3"}));
        expect_sound();
    }
    std::string name(int i) { return d.w.c.Label1[i].Caption; }
    // The zero-based place of the contact's coil in Combo1: 0 for K1, 1 for K2 and 2 for K3.
    int pos(int i) { return d.w.c.k_info[i].coil_pos; }
    std::vector<int> coils;
    int on_k1 = 0, on_k2 = 0, on_k3 = 0, unnamed = 0;
};

// Removing K2 from position 1 moves K3 from 2 to 1, so K3's contact must be renumbered, while K1's
// keeps 0. K2's contact takes the unnamed caption.
TEST_F(CoilDeleting, ARemovedCoilLeavesTheListAndItsContactsBecomeUnnamed) {
    Ctrl_Click_Component(d, coils[1]);
    Press_Delete(d);
    expect_sound();
    EXPECT_EQ(d.w.ed.Combo1.items, (std::vector<std::string>{"K1", "K3"}));
    EXPECT_EQ(name(on_k2), "Label");
    EXPECT_EQ(pos(on_k2), 1); // keeps its position, now naming nothing it bears
    EXPECT_EQ(name(on_k3), "K3");
    EXPECT_EQ(pos(on_k3), 1);
    EXPECT_EQ(name(on_k1), "K1");
    EXPECT_EQ(pos(on_k1), 0);
}

// The deleted coil has no entry in the list, so nothing may be taken out and no position may
// shift; K3's contact still points at 2.
TEST_F(CoilDeleting, AnUnnamedCoilLeavesTheListAndTheContactsAlone) {
    Ctrl_Click_Component(d, unnamed);
    Press_Delete(d);
    expect_sound();
    EXPECT_EQ(d.w.ed.Combo1.items, (std::vector<std::string>{"K1", "K2", "K3"}));
    EXPECT_EQ(pos(on_k3), 2);
    EXPECT_EQ(name(on_k2), "K2");
}

TEST_F(CoilDeleting, TheShownMotorPanelsSlotListsLoseTheEntryAndTheOptionsApply) {
    MotorState& m = d.w.motor;
    m.motor_type = 3;
    m.motor_k_label = {"K1", "K3", ""};
    Button_motor(d.w);
    ASSERT_TRUE(m.M_option.Visible);
    // K3 is the third entry here. After K2 goes it is the second, so the selection has to follow
    // the name; an index left at 2 would lie past the end of a two-entry list.
    ASSERT_EQ(m.M_option.Combo2[1].ListIndex, 2);
    Ctrl_Click_Component(d, coils[1]);
    Press_Delete(d);
    for (const ListCtl& list : m.M_option.Combo2)
        EXPECT_EQ(list.items, (std::vector<std::string>{"K1", "K3"}));
    EXPECT_EQ(m.M_option.Combo2[0].selectedText(), "K1");
    EXPECT_EQ(m.M_option.Combo2[1].selectedText(), "K3");
    EXPECT_EQ(m.motor_k_label[1], "K3");
    EXPECT_EQ(m.M_option.Width, 23.9f); // the OK command collapsed the panel
}

TEST_F(CoilDeleting, AHiddenMotorPanelIsLeftToRebuildItsListsWhenShown) {
    MotorState& m = d.w.motor;
    m.motor_type = 3;
    m.motor_k_label = {"K1", "K3", ""};
    Button_motor(d.w);
    // The button toggles: the second call hides the panel, and the third, after the deletion,
    // shows it and rebuilds the lists.
    Button_motor(d.w);
    Ctrl_Click_Component(d, coils[1]);
    Press_Delete(d);
    // Still three entries: the hidden lists are stale until the panel is shown again.
    EXPECT_EQ(m.M_option.Combo2[0].items.size(), 3u);
    Button_motor(d.w);
    EXPECT_EQ(m.M_option.Combo2[0].items, (std::vector<std::string>{"K1", "K3"}));
    EXPECT_EQ(m.M_option.Combo2[1].selectedText(), "K3");
}

TEST_F(Deleting, DeleteWithNothingMarkedOnlyMarksTheDocumentAndForgetsTheHover) {
    const int k = b.component(kContactor, 10, 5, "K1");
    b.connect(b.left(k), b.leftRail());
    Hover_At(d, 6, 6.1f);
    ASSERT_NE(d.w.ed.hot_line, 0);
    const std::string before = Snapshot_Text(d.w);
    // Building the circuit may have set the flag, so it is cleared to make sure that the -1 below
    // comes from Delete.
    d.w.doc.changed = 0;
    Press_Delete(d);
    EXPECT_EQ(Snapshot_Text(d.w), before);
    EXPECT_EQ(d.w.doc.changed, -1);
    EXPECT_EQ(d.w.ed.hot_line, 0);
}

// The press lands on empty paper and marks nothing, yet it enables the button. Delete then also
// tidies junctions: n joins just two segments, 12,6-20,6 and 20,6-30,6, so its dot goes and they
// become one.
TEST_F(Deleting, AnEmptyCtrlPressThenDeleteDissolvesJunctionsWithTwoSegments) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int n = b.junctionAt(20, 6);
    b.connect(b.right(k1), b.junction(n));
    b.connect(b.junction(n), b.rightRail());
    Ctrl_Click_At(d, 25, 25);
    EXPECT_TRUE(d.w.ui.button(kTbDelete).Enabled);
    Press_Delete(d);
    expect_sound();
    EXPECT_FALSE(d.w.c.nd.exists(n));
    EXPECT_EQ(Wire_Shapes(d.w.c), std::vector<std::string>{"(2:1) 12,6 30,6 (5:1)"});
}

TEST_F(Deleting, AWireAttachedAfterTheMarkGoesWithTheMarkedComponent) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int k2 = b.component(kContactor, 20, 5, "K2");
    const int k3 = b.component(kContactor, 30, 9, "K3");
    const int n = b.junctionAt(25, 10);
    b.connect(b.left(k1), b.leftRail());
    b.connect(b.left(k3), b.junction(n));
    Ctrl_Click_Component(d, k1);
    Ctrl_Click_At(d, 25.1f, 10.1f); // the junction and K3's wire
    // Drawn while the marks stood: from K1's free terminal to K2, and from
    // K2 to the marked junction.
    const auto late = b.connect(b.right(k1), b.left(k2));
    b.wire(b.right(k2), {Pt{25, 6}}, b.junction(n));
    // The new wire is not red, so Delete must look up what is attached to K1 at that moment and
    // cannot rely on the wires coloured when the mark was made.
    EXPECT_FALSE(Is_Red(d.w, late[0]));
    Press_Delete(d);
    expect_sound();
    EXPECT_EQ(Live_Segments(d.w.c), 0);
    EXPECT_EQ(d.w.c.k_rec(k2).slot1, EndRef{});
    EXPECT_EQ(d.w.c.k_rec(k2).slot3, EndRef{});
    EXPECT_EQ(d.w.c.k_rec(k3).slot1, EndRef{});
    EXPECT_FALSE(d.w.c.nd.exists(n));
}

TEST_F(Deleting, DeleteWhileAWireIsDrawnDoesNothing) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    b.connect(b.left(k1), b.leftRail());
    Ctrl_Click_Component(d, k1);
    Stroke(d, 12.15f, 6, 16, 9); // a wire left open at K1's right terminal
    ASSERT_NE(d.w.ed.drawing, 0);
    const std::string before = Snapshot_Text(d.w);
    d.w.doc.changed = 0;
    // The key and the tool bar's button are both tried, since either could start the deletion.
    Press_Delete(d);
    d.toolbar(kTbDelete);
    EXPECT_EQ(Snapshot_Text(d.w), before);
    EXPECT_EQ(d.w.doc.changed, 0);
    EXPECT_TRUE(d.w.ui.button(kTbDelete).Enabled);
    // K1 keeps its mark through the ignored Delete, which is why the next one can remove it
    // without another Ctrl-press.
    EXPECT_EQ(d.w.c.k[k1].BorderStyle, 1);
    // Finished on the rail, the wire drawn from the marked K1 goes with it.
    Stroke(d, 16, 9, 29.9f, 9);
    ASSERT_EQ(d.w.ed.drawing, 0);
    EXPECT_NE(d.w.c.k_rec(k1).slot3, EndRef{});
    Press_Delete(d);
    expect_sound();
    EXPECT_EQ(Live_Segments(d.w.c), 0);
    EXPECT_EQ(d.w.c.r1_lines, decltype(d.w.c.r1_lines){});
}

TEST_F(Deleting, EditorsOpenOnARemovedComponentClose) {
    const int k = d.place(kContactor, 10, 5);
    const int lamp = d.place(kLamp, 20, 5);
    d.clickName(k);
    ASSERT_TRUE(d.w.ed.Text1.Visible);
    Ctrl_Click_Component(d, k);
    d.clickName(k);
    // The Delete key in the box edits its text; the tool bar's button takes
    // no focus from it and deletes.
    Press_Delete(d);
    ASSERT_TRUE(d.w.c.k_in_use(k));
    ASSERT_TRUE(d.w.ed.Text1.Visible);
    d.toolbar(kTbDelete);
    ASSERT_FALSE(d.w.c.k_in_use(k));
    EXPECT_FALSE(d.w.ed.Text1.Visible);
    // Freed indices are handed out again, so an edit_k left at k could send the typed name to the
    // next component placed.
    EXPECT_EQ(d.w.ed.edit_k, 0);
    // The colour panel chose for a lamp that Delete let go of.
    d.click(21, 6, kMouseRight);
    ASSERT_TRUE(d.w.ed.Color_panel.Visible);
    // The lamp survives this Delete, so the panel's closing does not depend on its component being
    // removed.
    Press_Delete(d);
    EXPECT_FALSE(d.w.ed.Color_panel.Visible);
    EXPECT_TRUE(d.w.c.k_in_use(lamp));
    expect_sound();
}

} // namespace
} // namespace veltro::test
