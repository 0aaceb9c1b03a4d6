#include <gtest/gtest.h>

#include "editor/crossings.h"
#include "editor_driver.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

LineCtl line(float x1, float y1, float x2, float y2) {
    LineCtl l;
    l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
    return l;
}

TEST(CrossLines, OnlyAStrictCrossingOfAHorizontalByAVerticalCounts) {
    struct Case {
        LineCtl x, y;
        bool crosses;
    };
    const Case cases[] = {
        {line(0, 5, 10, 5), line(4, 0, 4, 10), true},
        {line(10, 5, 0, 5), line(4, 10, 4, 0), true},    // either direction
        {line(0, 5, 10, 5), line(10, 0, 10, 10), false}, // touches its end
        {line(0, 5, 10, 5), line(4, 5, 4, 10), false},   // touches at the vertical's end
        {line(4, 0, 4, 10), line(0, 5, 10, 5), false},   // the vertical given first
        {line(0, 5, 10, 5), line(12, 0, 12, 10), false},
    };
    for (const Case& t : cases)
        EXPECT_EQ(Cross_Lines(t.x, t.y), t.crosses);
}

// From K1's right terminal: H0 right, V1 down, H2 back left, V3 up across H0,
// H4 to the right rail.
class Loop : public testing::Test {
  protected:
    void SetUp() override {
        k1 = b.component(kContactor, 5, 5, "K1");
        s = b.wire(b.right(k1), {Pt{15, 6}, Pt{15, 10}, Pt{11, 10}, Pt{11, 3}}, b.rightRail());
        ASSERT_EQ(Faults_Text(d.w), "");
    }
    void expect_bend_at_crossing() {
        const Circuit& c = d.w.c;
        EXPECT_FALSE(c.line_in_use(s[1]));
        EXPECT_FALSE(c.line_in_use(s[2]));
        EXPECT_EQ(c.l[s[0]].X2, 11);
        EXPECT_EQ(c.l[s[3]].Y1, 6);
        EXPECT_TRUE(c.line_rec(s[0]).slot3.is(s[3], kKindSegment));
        EXPECT_EQ(Faults_Text(d.w), "");
    }
    EditorDriver d;
    CircuitBuilder b{d.w, Drawn::InTables};
    int k1 = 0;
    std::vector<int> s;
};

TEST_F(Loop, ADraggedSegmentAcrossItsOwnWireMakesTheCrossingABend) {
    Check_Cross_Lines(d.w, s[3]);
    expect_bend_at_crossing();
}

TEST_F(Loop, TheSameFromTheOtherSideOfTheLoop) {
    Check_Cross_Lines(d.w, s[0]);
    expect_bend_at_crossing();
}

TEST_F(Loop, AnotherWiresCrossingOrATouchChangesNothing) {
    const int top = b.junctionAt(13, 2), bottom = b.junctionAt(13, 12);
    const int other = b.wire(b.junction(top), {}, b.junction(bottom))[0];
    d.w.c.l[s[3]].X1 = d.w.c.l[s[3]].X2 = d.w.c.l[s[2]].X2 = d.w.c.l[s[4]].X1 = 7;
    // V3 now runs up the terminal's column: it touches H0's end, no crossing.
    for (int seg : {other, s[0], s[3]})
        Check_Cross_Lines(d.w, seg);
    for (int seg : s)
        EXPECT_TRUE(d.w.c.line_in_use(seg));
}

// The wire being drawn: its current elbow is the last two entries of set_line.
class Drawing : public testing::Test {
  protected:
    void draw(const std::vector<Pt>& via) {
        k1 = b.component(kContactor, 5, 5, "K1");
        s = b.wire(b.right(k1), via, End{});
        d.w.c.l[s.back()].X2 = via.back().x; // an open end lies where it was dragged
        d.w.c.l[s.back()].Y2 = via.back().y + 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i)
            d.w.c.set_line[i] = static_cast<std::int16_t>(s[i]);
        d.w.c.set_line_count = static_cast<int>(s.size());
        d.w.ed.drawing = -1;
        d.w.ed.cur_line = s[s.size() - 2];
        d.w.ed.next_line = s.back();
    }
    EditorDriver d;
    CircuitBuilder b{d.w, Drawn::InTables};
    int k1 = 0;
    std::vector<int> s;
};

TEST_F(Drawing, AVerticalLegAcrossTheFirstSegmentCutsBackToTheFirstElbow) {
    draw({Pt{15, 6}, Pt{15, 10}, Pt{11, 10}});
    d.w.c.l[s[3]].Y2 = 3; // the current vertical leg runs up across H0
    Check_And_Correct_Cross_Lines(d.w);
    EXPECT_EQ(d.w.c.set_line_count, 2);
    EXPECT_EQ(d.w.ed.cur_line, s[0]);
    EXPECT_EQ(d.w.ed.next_line, s[1]);
    EXPECT_FALSE(d.w.c.line_in_use(s[2]));
    EXPECT_FALSE(d.w.c.line_in_use(s[3]));
    EXPECT_EQ(d.w.c.line_rec(s[1]).slot3, EndRef{});
    EXPECT_EQ(Faults_Text(d.w, {.open_ends_ok = true}), "");
}

TEST_F(Drawing, AHorizontalLegAcrossAnEarlierVerticalCutsBackToItsElbow) {
    draw({Pt{15, 6}, Pt{15, 10}, Pt{11, 10}, Pt{11, 8}, Pt{18, 8}});
    Check_And_Correct_Cross_Lines(d.w);
    EXPECT_EQ(d.w.c.set_line_count, 4);
    EXPECT_EQ(d.w.ed.cur_line, s[2]);
    EXPECT_EQ(d.w.ed.next_line, s[3]);
    EXPECT_FALSE(d.w.c.line_in_use(s[4]));
    EXPECT_FALSE(d.w.c.line_in_use(s[5]));
    EXPECT_EQ(Faults_Text(d.w, {.open_ends_ok = true}), "");
}

TEST_F(Drawing, LegsThatOnlyTouchCutNothing) {
    draw({Pt{15, 6}, Pt{15, 10}, Pt{11, 10}});
    d.w.c.l[s[3]].Y2 = 6; // up to H0, not across
    Check_And_Correct_Cross_Lines(d.w);
    EXPECT_EQ(d.w.c.set_line_count, 4);
}

} // namespace
} // namespace veltro::test

namespace veltro::test {
namespace {

// The releases that tidy: a click on the component and the end of a
// segment drag both turn the loop into a bend and drop zero-length segments.
TEST_F(Loop, AClickOnTheComponentTidiesItsWires) {
    d.click(6, 6);
    expect_bend_at_crossing();
    EXPECT_EQ(d.w.ed.hot_line, 0);
}

TEST_F(Loop, TheEndOfASegmentDragTidiesItsWire) {
    d.w.ed.line_drag = -1;
    d.w.ed.hot_line = s[3];
    d.press(25, 20);
    d.release(25, 20);
    expect_bend_at_crossing();
    EXPECT_EQ(d.w.ed.line_drag, 0);
    EXPECT_EQ(d.w.ed.hot_line, 0);
    EXPECT_EQ(d.w.c.set_line_count, 0);
}

TEST(DragTidy, AZeroLengthSegmentLeftByADragGoesOnRelease) {
    EditorDriver d;
    CircuitBuilder b(d.w, Drawn::InTables);
    const int k1 = b.component(kContactor, 5, 5, "K1");
    const auto s = b.wire(b.right(k1), {Pt{12, 6}, Pt{12, 6}, Pt{16, 6}, Pt{16, 9}}, b.rightRail());
    // H (7,6)-(12,6), Z, H (12,6)-(16,6), V (16,6)-(16,9), H to the rail
    ASSERT_EQ(Faults_Text(d.w), "");
    d.w.ed.line_drag = -1;
    d.w.ed.hot_line = s[3];
    d.release(25, 20);
    EXPECT_FALSE(d.w.c.line_in_use(s[1]));
    EXPECT_FALSE(d.w.c.line_in_use(s[2]));
    EXPECT_EQ(d.w.c.l[s[0]].X2, 16);
    EXPECT_EQ(Faults_Text(d.w), "");
    EXPECT_EQ(d.messages(), 0);
}

} // namespace
} // namespace veltro::test
