/*
 * Checks three operations that rewrite segments and the references to them: Change_Line swaps or
 * clears one reference in a table, Zero_Line takes out a segment of zero length and joins what it
 * lay between, and Add_Zero_Line splits a segment near one end with such a segment as the hinge.
 * The first Change_Line tests set table entries by hand; the later tests draw wires straight into
 * the tables with CircuitBuilder. Since a segment and the object at its end refer to each other,
 * the wire tests compare both directions or ask Faults_Text for an empty report.
 */
#include <gtest/gtest.h>

#include "editor/editor_env.h"
#include "editor/segment_ops.h"
#include "editor_driver.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

// A nonzero new number takes the old one's place, while zero removes the entry and moves the later
// ones down. An old number that is not in the list, such as 4, leaves the entries and the count
// alone and raises no message.
TEST(ChangeLine, JunctionListsKeepTheirOrder) {
    struct Case {
        int old_l, new_l;
        std::array<int, 4> lines;
        int count;
    };
    // From 7, 9, 12, the change 9 -> 0 gives 7, 12, 0, 0 with count 2, so the freed place must
    // read zero, and 9 -> 15 gives 7, 15, 12 with the count still 3.
    const Case cases[] = {
        {9, 0, {7, 12, 0, 0}, 2}, {9, 15, {7, 15, 12, 0}, 3}, {7, 0, {9, 12, 0, 0}, 2},
        {12, 0, {7, 9, 0, 0}, 2}, {4, 0, {7, 9, 12, 0}, 3},   {4, 15, {7, 9, 12, 0}, 3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.old_l << " -> " << t.new_l);
        EditorDriver d;
        NodeLines& n = d.w.c.nd_lines[1];
        n.lines[0] = 7, n.lines[1] = 9, n.lines[2] = 12, n.count = 3;
        Change_Line(d.w, kKindJunction, 1, t.old_l, t.new_l);
        EXPECT_EQ(n.count, t.count);
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(n.lines[static_cast<std::size_t>(m)], t.lines[static_cast<std::size_t>(m)]);
        EXPECT_EQ(d.messages(), 0);
    }
}

// Unlike a junction's list, a rail's list keeps its holes: clearing an entry writes zero in place
// and the later entries do not move.
TEST(ChangeLine, RailsEmptyOrReplaceTheFirstEntryOnly) {
    EditorDriver d;
    // Segment 8 stands at places 1 and 3, so a call that went on after its first match would also
    // clear place 3.
    d.w.c.r0_lines[0] = 5, d.w.c.r0_lines[1] = 8, d.w.c.r0_lines[3] = 8;
    Change_Line(d.w, kKindLeftRail, 0, 8, 0);
    EXPECT_EQ(d.w.c.r0_lines[1], 0);
    EXPECT_EQ(d.w.c.r0_lines[3], 8);
    EXPECT_EQ(d.w.c.r0_lines[0], 5);
    // The left rail still holds an 8 at this point, which shows that the kind passed in decides
    // which rail's list is changed.
    d.w.c.r1_lines[4] = 8;
    Change_Line(d.w, kKindRightRail, 1, 8, 11);
    EXPECT_EQ(d.w.c.r1_lines[4], 11);
    EXPECT_EQ(d.w.c.r0_lines[3], 8);
}

// A segment and a component with the same index as the segment replaced.
TEST(ChangeLine, ASegmentMatchesKindAndIndexNotIndexAlone) {
    EditorDriver d;
    CircuitBuilder b(d.w, Drawn::InTables);
    const int k1 = b.component(kContactor, 5, 5, "K1");
    const int k2 = b.component(kContactor, 12, 5, "K2");
    const auto segs = b.wire(b.right(k1), {Pt{9, 6}}, b.left(k2));
    const int s = segs[1];
    const int other = segs[0];
    // If the two numbers differed, comparing the index alone would also pass, and the test would
    // prove nothing.
    ASSERT_EQ(other, k1) << "the fixture relies on segment and component numbers meeting";
    Eleman& e = d.w.c.line_rec(s);
    // Both slots now hold the same index and differ in kind only. The component comes first, so a
    // search by index alone would stop at slot1. These hand-set references no longer describe a
    // real wire, so the test compares the slots and does not run the table check.
    e.slot1 = EndRef{static_cast<std::int16_t>(k1), kKindComponent};
    e.slot3 = EndRef{static_cast<std::int16_t>(other), kKindSegment};
    Change_Line(d.w, kKindSegment, s, other, 77);
    EXPECT_TRUE(e.slot1.is(k1, kKindComponent));
    EXPECT_TRUE(e.slot3.is(77, kKindSegment));
}

// No table refers to segment 999, so the search fails for each kind. An unknown kind such as 6
// gets the same message as kKindNone, and the wire drawn beforehand must still pass the table
// check.
TEST(ChangeLine, AReferenceNotFoundIsReportedAndChangesNothing) {
    struct Case {
        int typ;
        const char* message;
    };
    const Case cases[] = {
        {kKindSegment, "Design Error: iki line baglanmamis"},
        {kKindComponent, "Design Error: line kontaga baglanmamis ama kontak line baglanmis"},
        {kKindNone, "Design Error: eleman dizisine elemanin tipi dogru kayit edilmemis"},
        {6, "Design Error: eleman dizisine elemanin tipi dogru kayit edilmemis"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.typ);
        EditorDriver d;
        CircuitBuilder b(d.w, Drawn::InTables);
        const int k1 = b.component(kContactor, 5, 5, "K1");
        const auto segs = b.wire(b.right(k1), {}, b.rightRail());
        Change_Line(d.w, t.typ, t.typ == kKindComponent ? k1 : segs[0], 999, 3);
        EXPECT_EQ(d.lastMessage(), t.message);
        EXPECT_EQ(Faults_Text(d.w), "");
    }
}

class ZeroLine : public testing::Test {
  protected:
    // The order of these members matters: the builder works on the driver's workbench, and K1 is
    // placed through the builder.
    EditorDriver d;
    CircuitBuilder b{d.w, Drawn::InTables};
    int k1 = b.component(kContactor, 5, 5, "K1");
};

// V1 takes over the extent of both Z and V2, and with it V2's end on the rail. The rail's entry
// must then name V1, or it would point to a freed segment.
TEST_F(ZeroLine, BetweenTwoVerticalsTheFirstReachesTheRail) {
    const auto s = b.wire(b.right(k1), {Pt{30, 6}, Pt{30, 8}, Pt{30, 8}}, b.rightRail());
    // H (7,6)-(30,6), V1 down to 8, Z of zero length, V2 on the rail down to 10
    const int V2 = s[3];
    // As drawn, V2 starts and ends at (30,8); moving its second end to 10 gives it the length that
    // V1 must gain.
    d.w.c.l[V2].Y2 = 10;
    ASSERT_EQ(Faults_Text(d.w), "");
    Zero_Line(d.w, s[2]);
    EXPECT_FALSE(d.w.c.line_in_use(s[2]));
    EXPECT_FALSE(d.w.c.line_in_use(V2));
    const LineCtl& v1 = d.w.c.l[s[1]];
    EXPECT_EQ(v1.Y1, 6);
    EXPECT_EQ(v1.Y2, 10);
    EXPECT_TRUE(d.w.c.line_rec(s[1]).slot3.is(1, kKindRightRail));
    EXPECT_EQ(d.w.c.r1_lines[0], s[1]);
    EXPECT_EQ(Faults_Text(d.w), "");
    EXPECT_EQ(d.messages(), 0);
}

// Here V2 ends at another segment instead of a rail. V1 grows from 6 -> 8 to 6 -> 10, and V1 and
// H3 must name each other once V2 is gone.
TEST_F(ZeroLine, BetweenTwoParallelsBeforeAThirdTheChainCloses) {
    const auto s =
        b.wire(b.right(k1), {Pt{12, 6}, Pt{12, 8}, Pt{12, 8}, Pt{12, 10}}, b.rightRail());
    // H0, V1, Z, V2 (8 -> 10), H3 to the rail
    Zero_Line(d.w, s[2]);
    EXPECT_FALSE(d.w.c.line_in_use(s[3]));
    EXPECT_EQ(d.w.c.l[s[1]].Y2, 10);
    EXPECT_TRUE(d.w.c.line_rec(s[1]).slot3.is(s[4], kKindSegment));
    EXPECT_TRUE(d.w.c.line_rec(s[4]).slot1.is(s[1], kKindSegment));
    EXPECT_EQ(Faults_Text(d.w), "");
}

// K1's right terminal is at (7,6), so a first corner at the same point gives a zero segment at the
// terminal. The neighbour must take over the reference in both directions: its slot1 names K1, and
// K1's slot3 names it.
TEST_F(ZeroLine, AtAComponentTerminalTheNeighbourTakesTheTerminal) {
    const int k2 = b.component(kContactor, 12, 5, "K2");
    const auto first = b.wire(b.right(k1), {Pt{7, 6}}, b.left(k2)); // Z, then H
    Zero_Line(d.w, first[0]);
    EXPECT_TRUE(d.w.c.line_rec(first[1]).slot1.is(k1, kKindComponent));
    EXPECT_TRUE(d.w.c.k_rec(k1).slot3.is(first[1], kKindSegment));
    EXPECT_EQ(Faults_Text(d.w), "");

    const auto last = b.wire(b.right(k2), {Pt{20, 6}}, b.rightRail()); // H, then Z on the rail
    // The corner moves from x = 20 to the rail at x = 30, in both segments that share it, so the
    // last one shrinks to zero length and the two still meet.
    d.w.c.l[last[1]].X1 = 30;
    d.w.c.l[last[0]].X2 = 30;
    Zero_Line(d.w, last[1]);
    EXPECT_TRUE(d.w.c.line_rec(last[0]).slot3.is(1, kKindRightRail));
    EXPECT_EQ(Faults_Text(d.w), "");
}

// Neither end a segment: the segment still joins two objects, so it stays,
// and the references to it stay two-sided.
TEST_F(ZeroLine, WithNoSegmentAtEitherEndTheSegmentStays) {
    // K2's left edge is at x = 7, where K1's right terminal lies, so a direct wire between them
    // has zero length.
    const int k2 = b.component(kContactor, 7, 5, "K2");
    const auto s = b.wire(b.right(k1), {}, b.left(k2));
    ASSERT_EQ(d.w.c.l[s[0]].X1, d.w.c.l[s[0]].X2);
    Zero_Line(d.w, s[0]);
    EXPECT_EQ(d.lastMessage(), "Design Error: Zero line in iki ucunda da baska eleman baglimis");
    EXPECT_TRUE(d.w.c.line_in_use(s[0]));
    EXPECT_TRUE(d.w.c.k_rec(k1).slot3.is(s[0], kKindSegment));
    EXPECT_TRUE(d.w.c.k_rec(k2).slot1.is(s[0], kKindSegment));
    EXPECT_EQ(Faults_Text(d.w), "");
}

struct HingeCase {
    int side;
    Pt from, to;
};

// A stub and a hinge split off, then the unmoved hinge removed: one segment
// covers the former extent again, attached where it was.
TEST(AddZeroLine, StubAndHingeThenZeroLineGiveTheSegmentBack) {
    // Side 1 splits at the first end and side 2 at the second. The wires run both ways along each
    // axis, because the offset of the split takes its sign from the direction.
    const HingeCase cases[] = {
        {1, {12, 6}, {5, 6}}, {2, {12, 6}, {5, 6}},   {1, {5, 6}, {12, 6}},
        {2, {5, 6}, {12, 6}}, {1, {10, 4}, {10, 12}}, {2, {10, 12}, {10, 4}},
    };
    for (const HingeCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "side " << t.side << " from " << t.from.x << ","
                                        << t.from.y << " to " << t.to.x << "," << t.to.y);
        EditorDriver d;
        CircuitBuilder b(d.w, Drawn::InTables);
        // Junctions at both ends: any point can hold one.
        const int a = b.junctionAt(t.from.x, t.from.y), z = b.junctionAt(t.to.x, t.to.y);
        const int L = b.wire(b.junction(a), {}, b.junction(z))[0];
        Add_Zero_Line(d.w, t.side, L);
        ASSERT_EQ(Faults_Text(d.w), "");
        const bool horizontal = t.from.y == t.to.y;
        const Pt end = t.side == 1 ? t.from : t.to;
        const Pt other = t.side == 1 ? t.to : t.from;
        // Points from the split end into the segment. For side 1 from (12,6) to (5,6) it is -1, so
        // the segment now starts at 12 - 0.3 = 11.7; for side 2 of the same wire it is +1, and the
        // segment ends at 5.3.
        const float dir =
            horizontal ? (other.x > end.x ? 1.0f : -1.0f) : (other.y > end.y ? 1.0f : -1.0f);
        const LineCtl& l = d.w.c.l[L];
        const float inner = (horizontal ? end.x : end.y) + 0.3f * dir;
        EXPECT_FLOAT_EQ(horizontal ? (t.side == 1 ? l.X1 : l.X2) : (t.side == 1 ? l.Y1 : l.Y2),
                        inner);
        // The old segment keeps its number and the long part, so its slot on the split side now
        // leads to the hinge, with the stub beyond it.
        const int hinge =
            t.side == 1 ? d.w.c.line_rec(L).slot1.index : d.w.c.line_rec(L).slot3.index;
        const LineCtl& h = d.w.c.l[hinge];
        EXPECT_TRUE(h.X1 == h.X2 && h.Y1 == h.Y2);
        EXPECT_EQ(h.BorderColor, colors::kBlack);

        Zero_Line(d.w, hinge);
        ASSERT_EQ(Faults_Text(d.w), "");
        // Either the stub or the long part may survive the merge, so the table is searched for the
        // one live segment instead of assuming that it is L.
        int live = 0, seg = 0;
        for (int i = 1; i <= d.w.c.line_top(); ++i)
            if (d.w.c.line_in_use(i)) ++live, seg = i;
        ASSERT_EQ(live, 1);
        const LineCtl& back = d.w.c.l[seg];
        const Eleman& e = d.w.c.line_rec(seg);
        // The survivor runs as the chain reads: first end at the junction of slot 1.
        const Pt first = e.slot1.is(a, kKindJunction) ? t.from : t.to;
        const Pt second = e.slot1.is(a, kKindJunction) ? t.to : t.from;
        EXPECT_FLOAT_EQ(back.X1, first.x);
        EXPECT_FLOAT_EQ(back.Y1, first.y);
        EXPECT_FLOAT_EQ(back.X2, second.x);
        EXPECT_FLOAT_EQ(back.Y2, second.y);
        EXPECT_EQ(d.messages(), 0);
    }
}

// The stub keeps the direction of the wire, from 12 down to 11.7, and takes the old segment's
// place in the junction's list.
TEST(AddZeroLine, AStubDrawnRightToLeftRunsBack) {
    EditorDriver d;
    CircuitBuilder b(d.w, Drawn::InTables);
    const int a = b.junctionAt(12, 6), z = b.junctionAt(5, 6);
    const int L = b.wire(b.junction(a), {}, b.junction(z))[0];
    Add_Zero_Line(d.w, 1, L);
    const int stub = d.w.c.nd_lines[a].lines[0];
    EXPECT_FLOAT_EQ(d.w.c.l[stub].X1, 12);
    EXPECT_FLOAT_EQ(d.w.c.l[stub].X2, 11.7f);
    EXPECT_FLOAT_EQ(d.w.c.l[L].X1, 11.7f);
}

} // namespace
} // namespace veltro::test
