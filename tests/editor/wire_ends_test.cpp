#include "editor/wire_ends.h"

#include <utility>

#include "wire_fixture.h"

namespace veltro::test {
namespace {

// K1's right terminal wired straight to the right rail along y 6 (W1), and
// a lamp below it.
struct Scene : Hand {
    Scene() {
        k1 = d.place(kContactor, 10, 5);
        lamp = d.place(kLamp, 20, 10);
        stroke(rightOf(k1), {30.1f, 6});
        // The vertical leg is dropped at the rail, so this one segment, found through the right
        // terminal's slot3, is the whole wire.
        w1 = d.w.c.k_rec(k1).slot3.index;
    }
    // Wires the lamp's left terminal up to W1 at x 16; returns the junction.
    int splitW1() {
        // The lamp's left terminal is at (20, 11), so the wire runs left along y 11 to x 16 and
        // then up to W1 at y 6.
        stroke(leftOf(lamp), {16, 6.1f});
        EXPECT_FALSE(drawing());
        // The split cuts W1 back to the new junction, so its slot3 names the junction instead of
        // the rail.
        return d.w.c.line_rec(w1).slot3.index;
    }
    // The last segment of the wire at terminal `slot` of component k.
    int last_of(int k, int slot) const {
        int s = d.w.c.k_rec(k).slot(slot).index;
        // Follows slot3 until it leads to something other than a segment; the bound keeps a looped
        // chain from hanging the test.
        for (int n = 0; n < 1000 && rec(s).slot3.kindInt() == kKindSegment; ++n)
            s = rec(s).slot3.index;
        return s;
    }
    int k1 = 0, lamp = 0, w1 = 0;
};

class Ends : public testing::Test, public Scene {};

TEST_F(Ends, ARailReleaseEndsTheLegExactlyOnTheRail) {
    ASSERT_FALSE(drawing());
    EXPECT_TRUE(rec(w1).slot3.is(1, kKindRightRail));
    EXPECT_EQ(seg(w1).X2, 30);
    EXPECT_EQ(seg(w1).Y2, 6);
    EXPECT_EQ(d.w.c.r1_lines[0], w1);
    EXPECT_EQ(segments(), 1) << "the vertical leg went with the rail end";
    EXPECT_EQ(seg(w1).BorderColor, colors::kBlack);
    EXPECT_EQ(seg(w1).BorderWidth, 1);
    EXPECT_EQ(d.w.ed.rung_y_max, 10);
}

// The wire's last horizontal leg lies at `leg_y`; the release is `dx` beside
// the rail (which runs from y 1 to y 30).
TEST(RailEnds, TheRailWindowsAndTheHighestRung) {
    struct Case {
        int rail;
        float dx, leg_y;
        bool ends;
        int rung_y_max;
    };
    const Case cases[] = {
        {1, 0.2f, 12.4f, true, 12}, {1, -0.25f, 12.5f, true, 12}, {1, 0.2f, 13.5f, true, 14},
        {1, 0.2f, 9, true, 10},     {0, 0.2f, 14, true, 14},      {0, -0.2f, 20.6f, true, 21},
        {1, 0.31f, 12, false, 10},  {0, -0.31f, 12, false, 10},   {1, 0.2f, 1, false, 10},
        {1, 0.2f, 28.9f, true, 29}, {1, 0.2f, 29, false, 10},     {1, 0.1f, 29.5f, false, 10},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.rail << " " << t.dx << " " << t.leg_y);
        Scene s;
        const float x = s.d.w.c.r[t.rail].X1;
        const Pt elbow{t.rail == 0 ? 6.0f : 25.0f, t.leg_y};
        s.stroke(s.leftOf(s.lamp), elbow);
        s.stroke(elbow, {x + t.dx, t.leg_y + 0.7f});
        EXPECT_EQ(s.drawing(), !t.ends);
        EXPECT_EQ(s.d.w.ed.rung_y_max, t.rung_y_max);
        if (!t.ends) continue;
        const int q = s.last_of(s.lamp, 1);
        EXPECT_EQ(s.seg(q).X2, x);
        // At the whole height the file stores (halves to the even one).
        EXPECT_EQ(s.seg(q).Y2, std::nearbyint(t.leg_y));
        EXPECT_TRUE(s.rec(q).slot3.is(t.rail, kKindLeftRail + t.rail));
    }
}

TEST_F(Ends, ATerminalReleaseEndsExactlyOnTheTerminal) {
    const int stop = d.place(kStopButton, 4, 14);
    stroke(rightOf(stop), {15, 18});
    stroke({15, 18}, {19.8f, 10.8f});
    ASSERT_FALSE(drawing());
    const int q = last_of(stop, 3);
    EXPECT_TRUE(rec(q).slot3.is(lamp, kKindComponent));
    EXPECT_TRUE(d.w.c.k_rec(lamp).slot1.is(q, kKindSegment));
    EXPECT_EQ(seg(q).X2, 20);
    EXPECT_EQ(seg(q).Y2, 11);
}

TEST_F(Ends, TheStartingComponentsOwnTerminalsAreRefused) {
    struct Case {
        const char* what;
        bool from_partner;
        int target; // 0 own row left, 1 partner row left, 2 the lamp
        bool ends;
    };
    // The rule is not symmetric: a wire from the image may not end on the partner, but one from
    // the partner may end on the image.
    const Case cases[] = {
        {"from the image to its other terminal", false, 0, false},
        {"from the image to its partner's", false, 1, false},
        {"from the partner to its own other terminal", true, 1, false},
        {"from the partner to the image", true, 0, true},
        {"from the partner to another component", true, 2, true},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Scene s;
        const int jog = s.d.place(kJogButton, 10, 14);
        const Pt start = t.from_partner ? s.partnerRightOf(jog) : s.rightOf(jog);
        const Pt end = t.target == 0   ? s.leftOf(jog)
                       : t.target == 1 ? s.partnerLeftOf(jog)
                                       : s.leftOf(s.lamp);
        // The detour passes below the button and up its left side, so the last elbow reaches the
        // left terminals without crossing the wire itself.
        s.stroke(start, {14, 19});
        s.stroke({14, 19}, {8, 12.5f});
        s.stroke({8, 12.5f}, end);
        EXPECT_EQ(s.drawing(), !t.ends);
    }
}

// Two images side by side put K2's left terminal on K1's right terminal,
// which already holds W1. A wire that comes to the point over K2's image
// finds K2 hot; its release takes K2's free terminal and leaves W1 alone.
TEST_F(Ends, ATerminalThatHoldsAWireIsNeverTakenWhereTwoTerminalsMeet) {
    // Set down there it would be refused; it is dragged there instead.
    const int k2 = d.place(kOpenSwitch, 12, 8);
    d.press(12.5f, 8.5f);
    d.move(12.5f, 5.5f, kMouseLeft);
    d.release(12.5f, 5.5f);
    ASSERT_EQ(img(k2).Top, 5);
    const int stop = d.place(kStopButton, 4, 14);
    stroke(rightOf(stop), {13, 9});
    rest({13, 9});
    d.press(13, 9);
    rest({13, 5.4f}, kMouseLeft); // over K2's image, off W1: K2 is the hot one
    ASSERT_EQ(d.w.ed.hot_k, k2);
    rest({11.85f, 6}, kMouseLeft);
    ASSERT_TRUE(d.w.c.dot.Visible);
    d.release(11.85f, 6);
    check();
    EXPECT_FALSE(drawing());
    EXPECT_TRUE(d.w.c.k_rec(k1).slot3.is(w1, kKindSegment));
    EXPECT_TRUE(d.w.c.k_rec(k2).slot1.is(last_of(stop, 3), kKindSegment));
}

TEST_F(Ends, AHorizontalSegmentIsSplitWhereThePreviewIs) {
    const int m = splitW1();
    const Circuit& c = d.w.c;
    ASSERT_TRUE(c.nd_in_use(m));
    const int q = last_of(lamp, 1);
    // A new junction lists the arriving wire first, then the shortened old segment, then the new
    // piece beyond the split.
    const int h2 = c.nd_lines[m].lines[2];
    EXPECT_EQ(c.nd_lines[m].count, 3);
    EXPECT_EQ(c.nd_lines[m].lines[0], q);
    EXPECT_EQ(c.nd_lines[m].lines[1], w1);
    EXPECT_FLOAT_EQ(seg(w1).X2, 16);
    EXPECT_FLOAT_EQ(seg(h2).X1, 16);
    EXPECT_EQ(seg(h2).X2, 30);
    EXPECT_TRUE(rec(h2).slot3.is(1, kKindRightRail));
    EXPECT_EQ(c.r1_lines[0], h2) << "the rail list follows the split";
    EXPECT_FLOAT_EQ(seg(q).X1, 16);
    EXPECT_FLOAT_EQ(seg(q).Y2, 6) << "the wire meets the segment vertically";
    const ShapeCtl& dot = c.nd[m];
    EXPECT_FLOAT_EQ(dot.Width, 0.4f);
    EXPECT_FLOAT_EQ(dot.Left + 0.2f, 16);
    EXPECT_FLOAT_EQ(dot.Top + 0.2f, 6);
    EXPECT_EQ(dot.FillColor, colors::kBlack);
    EXPECT_TRUE(dot.Visible);
    EXPECT_FALSE(c.nd[0].Visible);
    EXPECT_EQ(d.w.ed.hot_nd, 0);
    EXPECT_EQ(d.w.ed.hot_line, 0);
}

TEST_F(Ends, AVerticalSegmentMetByAFirstElbowTurnsTheElbowAbout) {
    const int m1 = splitW1();
    const int v = last_of(lamp, 1); // from (16, 11) up to the junction at (16, 6)
    const int k2 = d.place(kContactor, 8, 8);
    stroke(rightOf(k2), {16.1f, 8.3f});
    ASSERT_FALSE(drawing());
    const Circuit& c = d.w.c;
    const int f = c.k_rec(k2).slot3.index;
    const int q = rec(f).slot3.index;
    EXPECT_EQ(seg(f).X1, 10);
    EXPECT_EQ(seg(f).X2, 10) << "the wire leaves its terminal vertically";
    // The split lies at the whole height the file stores for the wire.
    EXPECT_EQ(seg(f).Y2, 8);
    EXPECT_EQ(seg(q).Y1, 8);
    EXPECT_EQ(seg(q).X2, 16);
    const int m2 = rec(q).slot3.index;
    EXPECT_FLOAT_EQ(c.nd[m2].Top + 0.2f, 8);
    const int v2 = c.nd_lines[m2].lines[2];
    EXPECT_EQ(seg(v).Y2, 8);
    EXPECT_EQ(seg(v2).Y1, 8);
    EXPECT_EQ(seg(v2).Y2, 6);
    EXPECT_TRUE(rec(v2).slot3.is(m1, kKindJunction));
    EXPECT_EQ(c.nd_lines[m1].lines[0], v2) << "the far junction lists the new segment";
}

TEST_F(Ends, AVerticalSegmentMetByALaterElbowLosesTheLastLeg) {
    splitW1();
    const int v = last_of(lamp, 1);
    const int k2 = d.place(kContactor, 8, 15);
    stroke(rightOf(k2), {12, 18});
    const int legs_before = d.w.c.set_line_count;
    stroke({12, 18}, {15.8f, 8.6f});
    ASSERT_FALSE(drawing());
    const int q = last_of(k2, 3);
    EXPECT_EQ(legs_before, 2);
    EXPECT_EQ(seg(q).Y1, seg(q).Y2) << "the wire meets the segment horizontally";
    EXPECT_EQ(seg(q).Y1, 9);
    EXPECT_EQ(seg(q).X2, 16);
    EXPECT_EQ(seg(v).Y2, 9);
    EXPECT_EQ(segments(), 2 + 3 + 3) << "W1 and its split, the lamp's wire and its split, "
                                        "K2's three legs";
}

// A junction on a vertical segment lies at a whole height, as the file
// stores the wire arriving there. A riser of one unit has none inside it:
// released there, the wire stays open.
TEST(SplitHeights, AOneUnitRiserTakesNoJunction) {
    Hand h;
    CircuitBuilder b(h.d.w, Drawn::InTables);
    const int k1 = b.component(kContactor, 10, 5, "K1");
    b.wire(b.right(k1), {Pt{16, 6}, Pt{16, 7}}, b.rightRail());
    const int k2 = h.d.place(kContactor, 8, 12);
    h.stroke(h.rightOf(k2), {16.1f, 6.5f});
    EXPECT_TRUE(h.drawing());
    EXPECT_EQ(h.d.w.c.nd_top(), 0) << "no junction was made";
    EXPECT_EQ(h.d.messages(), 0);
}

// The split takes a release within 0.4 of the preview's centre.
TEST(SplitWindow, TheReleaseMustLieWithinThePreview) {
    struct Case {
        bool vertical;
        float off;
        bool splits;
    };
    const Case cases[] = {{false, 0.39f, true},   {false, -0.39f, true}, {false, 0.41f, false},
                          {false, -0.45f, false}, {true, 0.39f, true},   {true, -0.41f, false}};
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.vertical << " " << t.off);
        Scene s;
        if (t.vertical) s.splitW1(); // the lamp's wire runs up x 16 from y 11 to 6
        const int k2 = s.d.place(kStopButton, 4, 16);
        s.stroke(s.rightOf(k2), {8, 8.5f});
        s.rest({8, 8.5f});
        s.d.press(8, 8.5f);
        const Pt hot = t.vertical ? Pt{16.2f, 9} : Pt{13, 6.2f};
        s.rest(hot, kMouseLeft);
        ASSERT_NE(s.d.w.ed.hot_line, 0);
        const Pt at = t.vertical ? Pt{16 + t.off, 9} : Pt{13, 6 + t.off};
        // A plain move, without the hover tick of a rest, keeps the line found at `hot`, so the
        // case tests the release distance and not the hover's reach.
        s.d.move(at.x, at.y, kMouseLeft);
        s.d.release(at.x, at.y);
        s.check();
        EXPECT_EQ(s.drawing(), !t.splits);
    }
}

TEST_F(Ends, AHotJunctionTakesTheWireAsOneMoreEntry) {
    const int m = splitW1();
    const int stop = d.place(kStopButton, 22, 14);
    stroke(rightOf(stop), {25, 4});
    rest({25, 4});
    d.press(25, 4);
    rest({16, 6}, kMouseLeft);
    ASSERT_EQ(d.w.ed.hot_nd, m);
    ASSERT_EQ(d.w.c.nd[m].FillColor, colors::kBlue);
    d.release(16, 6);
    check();
    ASSERT_FALSE(drawing());
    const Circuit& c = d.w.c;
    const int q = last_of(stop, 3);
    // No segment is split here: the three entries from the first split stay and the new wire is
    // appended at index 3.
    EXPECT_EQ(c.nd_lines[m].count, 4);
    EXPECT_EQ(c.nd_lines[m].lines[3], q);
    EXPECT_TRUE(rec(q).slot3.is(m, kKindJunction));
    EXPECT_FLOAT_EQ(seg(q).X2, 16);
    EXPECT_FLOAT_EQ(seg(q).Y2, 6);
    EXPECT_FLOAT_EQ(c.nd[m].Width, 0.4f);
    EXPECT_FLOAT_EQ(c.nd[m].Left + 0.2f, 16);
    EXPECT_EQ(c.nd[m].FillColor, colors::kBlack);
    EXPECT_EQ(d.w.ed.hot_nd, 0);
}

// The pointer comes to the release point in one move, with no hover tick
// between; the lamp's terminals lie at (20, 11) and (22, 11), and K3's left
// one at (23, 11).
TEST(NearTerminal, AReleaseOnOrBesideAFreeTerminalEndsThereWithoutARest) {
    struct Case {
        const char* what;
        bool from_lamp; // else from K1's left terminal
        Pt at;
        int slot; // of the terminal taken: 1 or 3 of the lamp, 4 K3's left; 0 open
    };
    const Case cases[] = {
        {"just beside, where the marker shows", false, {19.85f, 11}, 1},
        {"on the stub", false, {20.3f, 11}, 1},
        {"on the image, a little above", false, {20.2f, 10.6f}, 1},
        {"on the other stub", false, {21.6f, 11.1f}, 3},
        {"nearer the lamp than K3", false, {22.45f, 11}, 3},
        {"nearer K3 than the lamp", false, {22.6f, 11}, 4},
        {"half a unit below", false, {20, 11.5f}, 0},
        {"deep in the image", false, {20.6f, 11}, 0},
        {"the starting lamp's other stub", true, {21.7f, 11}, 0},
        {"a terminal that holds a wire", false, {11.7f, 6}, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Scene s;
        const int k3 = s.d.place(kOpenSwitch, 23, 10);
        ASSERT_EQ(s.d.w.ed.placing_k, 0);
        s.stroke(t.from_lamp ? s.leftOf(s.lamp) : s.leftOf(s.k1), {8, 16});
        s.rest({8, 16});
        s.d.press(8, 16);
        s.d.move(t.at.x, t.at.y, kMouseLeft);
        s.d.release(t.at.x, t.at.y);
        s.check();
        EXPECT_EQ(s.drawing(), t.slot == 0);
        if (t.slot == 0 || s.drawing()) continue;
        const int k = t.slot == 4 ? k3 : s.lamp, slot = t.slot == 4 ? 1 : t.slot;
        const int q = s.last_of(s.k1, 1);
        EXPECT_TRUE(s.rec(q).slot3.is(k, kKindComponent));
        EXPECT_TRUE(s.d.w.c.k_rec(k).slot(slot).is(q, kKindSegment));
        EXPECT_EQ(s.seg(q).X2, s.img(k).Left + (slot == 1 ? 0 : 2));
        EXPECT_EQ(s.seg(q).Y2, 11) << "the wire ends exactly on the terminal";
    }
}

TEST_F(Ends, AReleaseOnNothingChangesNothingButTheReleasePoint) {
    stroke(leftOf(lamp), {40, 40});
    const std::string before = text();
    rest({45, 44});
    // While a wire is open, a right-button release also moves the start point, from which the next
    // elbow would begin. That point is not part of the file text, so the text stays equal.
    d.click(45, 44, kMouseRight);
    EXPECT_TRUE(drawing());
    EXPECT_EQ(d.w.ed.start_x, 45);
    EXPECT_EQ(d.w.ed.start_y, 44);
    EXPECT_EQ(text(), before);
    EXPECT_EQ(d.messages(), 0);
}

// A wire from a component to its own other terminal, as a file may hold it
// (the editor draws none): one segment in both of the component's slots.
// Split by a later wire, each half keeps the terminal it touches, whichever
// way the segment was written.
TEST(OwnTerminals, ASplitKeepsEachHalfOnItsTerminal) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "written right to left" : "written left to right");
        Hand h;
        const int k = h.d.place(kOpenSwitch, 16, 9);
        const int lamp = h.d.place(kLamp, 24, 5);
        CircuitBuilder tables(h.d.w, Drawn::InTables);
        const int s = tables.connect(tables.left(k), tables.right(k)).at(0);
        LineCtl& l = h.d.w.c.l[s];
        if (reversed) std::swap(l.X1, l.X2);
        h.stroke(h.rightOf(lamp), {17, 10});
        ASSERT_FALSE(h.drawing());
        const Circuit& c = h.d.w.c;
        const int left = c.k_rec(k).slot1.index, right = c.k_rec(k).slot3.index;
        ASSERT_NE(left, right);
        const LineCtl &a = c.l[left], &b = c.l[right];
        EXPECT_TRUE((a.X1 == 16 && a.X2 == 17) || (a.X1 == 17 && a.X2 == 16))
            << a.X1 << " " << a.X2;
        EXPECT_TRUE((b.X1 == 18 && b.X2 == 17) || (b.X1 == 17 && b.X2 == 18))
            << b.X1 << " " << b.X2;
    }
}

// Dragged to the surface's edge, a component has a terminal at x 0; a wire
// released there ends on it, though a coordinate of 0 given to Move_Line
// keeps the old one.
TEST(EdgeTerminals, AWireEndsOnATerminalAtXZero) {
    Hand h;
    const int from = h.d.place(kContactor, 10, 7);
    const int edge = h.d.place(kContactor, 4, 30);
    h.d.press(5, 31);
    h.d.move(-1.5f, 37.5f, kMouseLeft);
    h.d.release(-1.5f, 37.5f);
    ASSERT_EQ(h.img(edge).Left, -2);
    h.stroke(h.rightOf(from), {0.15f, 38});
    ASSERT_FALSE(h.drawing());
    const int q = h.d.w.c.k_rec(edge).slot3.index;
    ASSERT_NE(q, 0);
    EXPECT_EQ(h.seg(q).X1, 0);
    EXPECT_EQ(h.seg(q).X2, 0);
    EXPECT_EQ(h.seg(q).Y2, 38);
}

// A wire released on a junction ends on the point its wires meet, not on
// the enlarged dot's left plus 0.3 (27.7 + 0.3 is 27.9999981 in floats).
TEST(JunctionEnds, AWireEndsExactlyWhereTheJunctionsWiresMeet) {
    for (float x : {28.0f, 27.0f, 13.0f, 9.0f}) {
        SCOPED_TRACE(x);
        Hand h;
        const int a = h.d.place(kContactor, 5, 2), b = h.d.place(kContactor, 5, 12);
        CircuitBuilder tables(h.d.w, Drawn::InTables);
        const int n = tables.junctionAt(x, 4);
        tables.connect(tables.right(a), tables.junction(n));
        tables.connect(tables.right(b), tables.junction(n));
        const int stop = h.d.place(kStopButton, 18, 20);
        h.stroke(h.rightOf(stop), {x, 4.1f});
        ASSERT_FALSE(h.drawing()) << "the junction took no wire";
        const int q = h.d.w.c.nd_lines[static_cast<std::size_t>(n)].lines[2];
        EXPECT_EQ(h.seg(q).X2, x);
        EXPECT_EQ(h.seg(q).X1, x);
        EXPECT_EQ(h.seg(q).Y2, 4);
    }
}

} // namespace
} // namespace veltro::test
