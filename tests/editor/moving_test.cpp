#include <gtest/gtest.h>

#include "app/undo_commands.h"
#include "editor/moving.h"
#include "gesture_helpers.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

class Moving : public testing::Test {
  protected:
    void expect_sound() { EXPECT_EQ(Faults_Text(d.w), ""); }
    // A drag of component i's image: a press at (dx, dy) inside it, moves
    // with the left button held through `to`, each checked, and the release.
    void drag(int i, float dx, float dy, const std::vector<Pt>& to, int shift = 0) {
        const ImageCtl& img = d.w.c.k[i];
        d.press(img.Left + dx, img.Top + dy, kMouseLeft, shift);
        for (const Pt& p : to) {
            d.move(p.x, p.y, kMouseLeft, shift);
            expect_sound();
        }
        const Pt last = to.empty() ? Pt{img.Left + dx, img.Top + dy} : to.back();
        d.release(last.x, last.y, kMouseLeft, shift);
        expect_sound();
    }
    // A drag of the segment under (x, y) on the surface.
    void drag_segment(float x, float y, const std::vector<Pt>& to) {
        Hover_At(d, x, y);
        d.press(x, y);
        for (const Pt& p : to) {
            d.move(p.x, p.y, kMouseLeft);
            expect_sound();
        }
        d.release(to.back().x, to.back().y);
        expect_sound();
    }
    EditorDriver d;
    CircuitBuilder b{d.w, Drawn::InTables};
};

TEST_F(Moving, TheFirstEventPutsThePointerInTheTopLeftCellWithTheLabelsAndTheDisc) {
    struct Case {
        float grab_x, grab_y; // inside the image, in units
        float by_x, by_y;     // the jump
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0, 0}, {1.5f, 1.5f, 1, 1},   {1.5f, 0.5f, 1, 0},
        {0.5f, 1.9f, 0, 1}, {-0.1f, 0.5f, -1, 0}, // a captured move left of the image
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.grab_x << ", " << t.grab_y);
        EditorDriver dd;
        const int lamp = dd.place(kLamp, 10, 10);
        dd.press(10.5f, 10.5f);
        dd.move(10 + t.grab_x + 0.01f, 10 + t.grab_y + 0.01f, kMouseLeft);
        const Circuit& c = dd.w.c;
        EXPECT_EQ(c.k[lamp].Left, 10 + t.by_x);
        EXPECT_EQ(c.k[lamp].Top, 10 + t.by_y);
        EXPECT_EQ(c.Label1[lamp].Left, 9.5f + t.by_x);
        EXPECT_EQ(c.Label1[lamp].Top, 8.5f + t.by_y);
        EXPECT_EQ(c.label2[lamp].Top, 12 + t.by_y);
        EXPECT_EQ(c.lamp[lamp].Left, 10.5f + t.by_x);
        EXPECT_EQ(c.lamp[lamp].Top, 10.5f + t.by_y);
        dd.release(10.5f, 10.5f);
        EXPECT_EQ(Faults_Text(dd.w), "");
    }
}

TEST_F(Moving, AGrabWithoutAMoveLeavesTheDrawingAsItWas) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int k2 = b.component(kContactor, 20, 12, "K2");
    b.connect(b.left(k1), b.leftRail());
    b.wire(b.right(k1), {Pt{16, 6}, Pt{16, 13}}, b.left(k2));
    b.connect(b.right(k2), b.rightRail());
    const auto before = Wire_Shapes(d.w.c);
    const int segments = Live_Segments(d.w.c);
    d.w.doc.changed = 0;
    drag(k1, 0.5f, 0.5f, {Pt{10.7f, 5.8f}});
    EXPECT_EQ(Wire_Shapes(d.w.c), before);
    EXPECT_EQ(Live_Segments(d.w.c), segments);
    EXPECT_EQ(d.w.doc.changed, -1); // every drag event marks the document
}

TEST_F(Moving, AWireToTheRailGetsAJogNearTheRailAndLosesItMovedBack) {
    const int k = b.component(kContactor, 10, 5, "K1");
    b.connect(b.left(k), b.leftRail());
    drag(k, 0.5f, 0.5f, {Pt{10.5f, 6.5f}, Pt{10.5f, 7.5f}});
    EXPECT_EQ(Wire_Shapes(d.w.c), std::vector<std::string>{"(4:0) 3,6 3.3,6 3.3,8 10,8 (2:1)"});
    drag(k, 0.5f, 0.5f, {Pt{10.5f, 6.5f}, Pt{10.5f, 5.5f}});
    EXPECT_EQ(Wire_Shapes(d.w.c), std::vector<std::string>{"(4:0) 3,6 10,6 (2:1)"});
    EXPECT_EQ(Live_Segments(d.w.c), 1);
}

// A component may go anywhere, below the rails' foot too: its wires keep
// their ends on the rails at the old height and jog down to it. A wire
// from there straight across to a rail would end in the air below the
// foot, so the rail takes none; the drawing stays as it was.
TEST_F(Moving, BelowTheRailsFootAComponentsWiresKeepTheirRailEndsAndNoneIsDrawnThere) {
    const int k = b.component(kContactor, 10, 20, "K1");
    b.connect(b.left(k), b.leftRail());
    b.connect(b.right(k), b.rightRail());
    drag(k, 0.5f, 0.5f, {Pt{10.5f, 25.5f}, Pt{10.5f, 30.5f}, Pt{10.5f, 32.5f}});
    EXPECT_EQ(Wire_Shapes(d.w.c),
              (std::vector<std::string>{"(2:1) 12,33 29.7,33 29.7,21 30,21 (5:1)",
                                        "(4:0) 3,21 3.3,21 3.3,33 10,33 (2:1)"}));
    const int k2 = b.component(kContactor, 16, 34, "K2");
    const std::string before = Snapshot_Text(d.w);
    for (const Pt to : {Pt{29.9f, 35.4f}, Pt{3.1f, 35.4f}}) {
        SCOPED_TRACE(to.x);
        const Pt from = to.x > 20 ? Pt{18.15f, 35} : Pt{15.85f, 35};
        d.stroke(from.x, from.y, to.x, to.y);
        EXPECT_NE(d.w.ed.drawing, 0) << "the rail took the wire below its foot";
        EXPECT_EQ(Faults_Text(d.w, CheckOptions{true}), "");
        Form_KeyDown(d.w, kKeyEscape);
        EXPECT_EQ(Snapshot_Text(d.w), before);
    }
    EXPECT_EQ(d.w.c.k_rec(k2).slot1.kindInt(), kKindNone);
}

TEST_F(Moving, WiresAtAJogButtonsPartnerFollowToTheBottomCorners) {
    const int jog = b.component(kJogButton, 10, 5, "J1");
    const int p = b.partner(jog);
    b.connect(b.left(jog), b.leftRail());
    b.connect(b.right(p), b.rightRail());
    drag(jog, 0.5f, 0.5f, {Pt{12.5f, 9.5f}});
    const Circuit& c = d.w.c;
    EXPECT_EQ(c.k[jog].Left, 12);
    EXPECT_EQ(c.k[jog].Top, 9);
    const int s = c.k_rec(p).slot3.index;
    EXPECT_EQ(c.l[s].X1, 14);
    EXPECT_EQ(c.l[s].Y1, 11);
}

TEST_F(Moving, ACtrlDragMovesNothing) {
    const int k = b.component(kContactor, 10, 5, "K1");
    b.connect(b.left(k), b.leftRail());
    const auto before = Wire_Shapes(d.w.c);
    drag(k, 0.5f, 0.5f, {Pt{13.5f, 8.5f}}, kCtrlKey);
    EXPECT_EQ(d.w.c.k[k].Left, 10);
    EXPECT_EQ(Wire_Shapes(d.w.c), before);
    EXPECT_EQ(d.w.c.k[k].BorderStyle, 1); // the press marked it instead
}

// A terminal segment that the move makes zero-length still knows its axis
// from its neighbours, at either end of its wire: the strict check after
// every move sees the wire meet the terminal.
TEST_F(Moving, AWireShrunkToNothingAtTheTerminalStillFollows) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int k2 = b.component(kContactor, 20, 12, "K2");
    b.wire(b.right(k1), {Pt{16, 6}, Pt{16, 13}}, b.left(k2));    // K2 at the second end
    b.wire(b.right(k2), {Pt{26, 13}, Pt{26, 6}}, b.rightRail()); // and at a first end
    drag(k2, 0.5f, 0.5f, {Pt{16.5f, 12.5f}, Pt{16.5f, 14.5f}});
    EXPECT_EQ(Wire_Shapes(d.w.c)[0], "(2:1) 12,6 16,6 16,15 (2:2)");
    drag(k2, 0.5f, 0.5f, {Pt{24.5f, 14.5f}, Pt{24.5f, 16.5f}});
    EXPECT_EQ(Wire_Shapes(d.w.c)[1], "(2:2) 26,17 26,6 30,6 (5:1)");
}

// One segment from a component's right terminal straight to its own left
// one: its records name the component at both ends and say not which is
// which.
TEST_F(Moving, ASegmentBetweenAComponentsOwnTerminalsFollowsBoth) {
    const int k = b.component(kContactor, 10, 5, "K1");
    b.wire(b.right(k), {}, b.left(k));
    drag(k, 0.5f, 0.5f, {Pt{10.5f, 7.5f}, Pt{13.5f, 7.5f}});
    EXPECT_EQ(Wire_Shapes(d.w.c).size(), 1u);
}

// The same between a jog button's partner's terminals, below the image, in
// both drawing directions: dragging it sideways keeps each hinge on its
// terminal.
TEST_F(Moving, ASegmentBetweenAPartnersOwnTerminalsDragsWithBothEndsInPlace) {
    for (bool right_to_left : {true, false}) {
        SCOPED_TRACE(right_to_left);
        EditorDriver dd;
        CircuitBuilder bb{dd.w, Drawn::InTables};
        const int jog = bb.component(kJogButton, 10, 5, "J1");
        const int p = bb.partner(jog);
        if (right_to_left)
            bb.wire(bb.right(p), {}, bb.left(p));
        else
            bb.wire(bb.left(p), {}, bb.right(p));
        Hover_At(dd, 11, 7);
        dd.press(11, 7);
        dd.move(11, 7.8f, kMouseLeft);
        EXPECT_EQ(Faults_Text(dd.w), "");
        dd.release(11, 7.8f);
        EXPECT_EQ(Faults_Text(dd.w), "");
        EXPECT_EQ(Wire_Shapes(dd.w.c).size(), 1u);
        EXPECT_EQ(Live_Segments(dd.w.c), 5);
    }
}

TEST_F(Moving, AVerticalSegmentAtAJunctionMovesSidewaysAndTheJunctionStays) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int k2 = b.component(kContactor, 18, 14, "K2");
    const int n = b.junctionAt(20, 6);
    b.connect(b.right(k1), b.junction(n));
    b.connect(b.junction(n), b.rightRail());
    b.wire(b.left(k2), {Pt{17, 15}, Pt{17, 10}, Pt{20, 10}}, b.junction(n));
    d.w.doc.changed = 0;
    Hover_At(d, 20, 8);
    d.press(20, 8);
    d.move(22.25f, 8.3f, kMouseLeft);
    EXPECT_EQ(d.w.ui.MousePointer, Pointer::SizeWE);
    EXPECT_EQ(d.w.ed.line_drag, -1);
    d.release(22.25f, 8.3f);
    expect_sound();
    EXPECT_EQ(d.w.c.nd[n].Left, 19.8f);
    // The hinge by the junction goes back to the junction's height.
    EXPECT_EQ(Wire_Shapes(d.w.c)[1], "(2:2) 18,15 17,15 17,10 22.25,10 22.25,6 20,6 (3:1)");
    EXPECT_EQ(d.w.doc.changed, -1);
    EXPECT_EQ(d.w.ed.line_drag, 0);
    d.move(25, 25);
    EXPECT_EQ(d.w.ui.MousePointer, Pointer::Default);
}

TEST_F(Moving, AHorizontalSegmentShowsTheUpDownPointer) {
    const int k = b.component(kContactor, 10, 5, "K1");
    b.wire(b.right(k), {Pt{15, 6}, Pt{15, 12}}, b.rightRail());
    drag_segment(20, 12, {Pt{20, 13.5f}});
    EXPECT_EQ(d.w.ui.MousePointer, Pointer::SizeNS);
    // Released at the whole height the file stores, halves to the even one.
    EXPECT_EQ(Wire_Shapes(d.w.c),
              std::vector<std::string>{"(2:1) 12,6 15,6 15,14 29.7,14 29.7,12 30,12 (5:1)"});
    drag_segment(20, 14, {Pt{20, 12.5f}});
    EXPECT_EQ(Wire_Shapes(d.w.c), std::vector<std::string>{"(2:1) 12,6 15,6 15,12 30,12 (5:1)"})
        << "back at 12, the hinges of no length gone";
}

// A U: K1 right, down, left, up across the first leg, then to the rail;
// dragging the last leg's riser left across the first leg makes the
// crossing a bend.
TEST_F(Moving, ASegmentDraggedAcrossItsOwnWireMakesTheCrossingABend) {
    const int k = b.component(kContactor, 5, 5, "K1");
    b.wire(b.right(k), {Pt{15, 6}, Pt{15, 10}, Pt{11, 10}, Pt{11, 8}, Pt{20, 8}, Pt{20, 3}},
           b.rightRail());
    drag_segment(11.1f, 9, {Pt{13, 9}});
    EXPECT_EQ(Wire_Shapes(d.w.c).size(), 1u);
}

// A wire folded back along itself (two horizontal segments in a row, as a
// file's whole-number heights can leave one): the neighbour gets a hinge
// instead of being turned slanted.
TEST_F(Moving, ASegmentWithAParallelNeighbourGetsAHingeThere) {
    const int k = b.component(kContactor, 10, 5, "K1");
    b.wire(b.right(k), {Pt{20, 6}}, b.rightRail());
    drag_segment(25, 6, {Pt{25, 7}, Pt{25, 8}});
    EXPECT_EQ(Wire_Shapes(d.w.c),
              std::vector<std::string>{"(2:1) 12,6 20.3,6 20.3,8 29.7,8 29.7,6 30,6 (5:1)"});
}

TEST_F(Moving, ADragKeepsItsSegmentWhenThePointerPassesAnother) {
    const int k = b.component(kContactor, 5, 5, "K1");
    b.wire(b.right(k), {Pt{10, 6}, Pt{10, 12}}, b.rightRail());
    const int a = b.junctionAt(24, 2), z = b.junctionAt(24, 20);
    const int other = b.wire(b.junction(a), {}, b.junction(z))[0];
    Hover_At(d, 15, 12);
    d.press(15, 12);
    d.move(15, 13, kMouseLeft);
    d.move(24, 13.2f, kMouseLeft); // past the segment's end, onto the other
    d.tick();
    d.tick();
    d.move(24.2f, 13.4f, kMouseLeft);
    d.release(24.2f, 13.4f);
    expect_sound();
    EXPECT_EQ(d.w.c.l[other].X1, 24);
    EXPECT_EQ(Wire_Shapes(d.w.c),
              (std::vector<std::string>{"(2:1) 7,6 10,6 10,13 29.7,13 29.7,12 30,12 (5:1)",
                                        "(3:1) 24,2 24,20 (3:2)"}));
}

TEST_F(Moving, RequestsThatCannotBeMetAreReportedAndChangeNothing) {
    const int k1 = b.component(kContactor, 10, 5, "K1");
    const int k2 = b.component(kContactor, 20, 5, "K2");
    const int s = b.connect(b.left(k1), b.leftRail())[0];
    const int t = b.connect(b.right(k2), b.rightRail())[0];
    struct Case {
        int typ, index, line;
        const char* message;
    };
    const Case cases[] = {
        {1, 0, s, "Moving Error: kaydirmada sorun var"},
        {0, k1, s, "Moving Error: kaydirmada sorun var"},
        {kKindComponent, k1, t,
         "Design Error: k'ya line baglanmamis ama beraber haraket etmek isteniyor"},
    };
    for (const Case& c : cases) {
        const auto before = Wire_Shapes(d.w.c);
        Move_Object(d.w, c.typ, c.index, c.line);
        EXPECT_EQ(d.lastMessage(), c.message);
        EXPECT_EQ(Wire_Shapes(d.w.c), before);
    }
    // K2's record names a segment whose record does not name K2.
    d.w.c.k_rec(k2).slot1 = EndRef{static_cast<std::int16_t>(s), kKindSegment};
    Move_Object(d.w, kKindComponent, k2, s);
    EXPECT_EQ(d.lastMessage(), "Moving Error: kaydirma referasninda hata var-k lye baglanmamis");
}

} // namespace
} // namespace veltro::test
