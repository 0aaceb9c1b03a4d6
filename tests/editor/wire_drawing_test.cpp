#include "editor/wire_drawing.h"

#include "wire_fixture.h"

namespace veltro::test {
namespace {

class Marker : public Wiring {
  protected:
    void SetUp() override {
        k = d.place(kContactor, 10, 5);
        jog = d.place(kJogButton, 20, 5);
        d.w.doc.changed = 0;
    }
    int k = 0, jog = 0;
};

// The marker sits beside a free terminal: outside the image, within the
// tolerance of the middle row (for a jog button also of the partner's row),
// and only where hover has found the component.
TEST_F(Marker, ShowsOnlyInTheTerminalZonesCentredOnTheTerminal) {
    struct Case {
        float x, y;
        bool shown;
        float cx, cy; // the marker's centre when shown
    };
    const Case cases[] = {
        {9.8f, 6, true, 10, 6},     {9.72f, 6.3f, true, 10, 6},
        {9.65f, 6, false, 0, 0},   // beside the zone, and not near enough to be hot
        {9.8f, 6.4f, false, 0, 0}, // above the tolerance
        {12.2f, 5.7f, true, 12, 6}, {12.4f, 6, false, 0, 0},
        {9.8f, 7, false, 0, 0}, // a contactor has no second row
        {19.8f, 6.1f, true, 20, 6}, {19.8f, 7.1f, true, 20, 7},
        {22.1f, 6.8f, true, 22, 7}, {22.1f, 7.4f, false, 0, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
        rest({t.x, t.y});
        const ShapeCtl& dot = d.w.c.dot;
        ASSERT_EQ(dot.Visible, t.shown);
        if (!t.shown) continue;
        EXPECT_FLOAT_EQ(dot.Left + dot.Width / 2, t.cx);
        EXPECT_FLOAT_EQ(dot.Top + dot.Height / 2, t.cy);
        rest({50, 50});
    }
}

TEST_F(Marker, AnOccupiedTerminalShowsNone) {
    draw(leftOf(k), {}, {3.1f, 6});
    ASSERT_FALSE(drawing());
    rest(leftOf(k));
    EXPECT_FALSE(d.w.c.dot.Visible);
    rest(rightOf(k));
    EXPECT_TRUE(d.w.c.dot.Visible);
}

TEST_F(Marker, APressInTheMarkerStartsAWireAtTheTerminal) {
    Circuit& c = d.w.c;
    rest(rightOf(k));
    d.press(12.2f, 6.1f);
    check();
    ASSERT_TRUE(drawing());
    EXPECT_EQ(d.w.doc.changed, -1) << "the press marks the document";
    EXPECT_FALSE(c.dot.Visible);
    ASSERT_EQ(c.set_line_count, 2);
    const int cur = c.set_line[0], next = c.set_line[1];
    EXPECT_EQ(d.w.ed.cur_line, cur);
    EXPECT_EQ(d.w.ed.next_line, next);
    EXPECT_EQ(d.w.ed.start_x, 12);
    EXPECT_EQ(d.w.ed.start_y, 6);
    EXPECT_TRUE(c.k_rec(k).slot3.is(cur, kKindSegment));
    EXPECT_TRUE(rec(cur).slot1.is(k, kKindComponent));
    EXPECT_TRUE(rec(cur).slot3.is(next, kKindSegment));
    EXPECT_TRUE(rec(next).slot1.is(cur, kKindSegment));
    EXPECT_EQ(seg(cur).BorderColor, colors::kBlue);
    EXPECT_EQ(seg(cur).BorderWidth, 2);

    // The elbow runs across to the pointer's x, then down to its y.
    d.move(17.3f, 9.6f, kMouseLeft);
    EXPECT_EQ(seg(cur).X1, 12);
    EXPECT_EQ(seg(cur).Y1, 6);
    EXPECT_EQ(seg(cur).X2, 17.3f);
    EXPECT_EQ(seg(cur).Y2, 6);
    EXPECT_EQ(seg(next).X1, 17.3f);
    EXPECT_EQ(seg(next).Y1, 6);
    EXPECT_EQ(seg(next).X2, 17.3f);
    EXPECT_EQ(seg(next).Y2, 9.6f);
    // Without the left button alone the elbow stays.
    d.move(18, 11, kMouseLeft | kMouseRight);
    EXPECT_EQ(seg(next).Y2, 9.6f);
    check();
}

TEST_F(Marker, APressBesideTheMarkerOrWithoutItStartsNothing) {
    const std::string before = text();
    rest(rightOf(k));
    d.press(12.4f, 6); // outside the marker's rectangle
    d.release(12.4f, 6);
    rest({15, 15});
    d.press(15, 15);
    d.release(15, 15);
    EXPECT_FALSE(drawing());
    EXPECT_EQ(text(), before);
    EXPECT_EQ(d.w.doc.changed, 0);
}

TEST_F(Marker, APressAndReleaseWithoutMovingLeavesAZeroLengthElbowOpen) {
    const Pt p = rightOf(k);
    rest(p);
    d.press(p.x, p.y);
    d.release(p.x, p.y);
    check();
    ASSERT_TRUE(drawing()) << "the press hid the marker, so the release is no terminal end";
    const LineCtl& next = seg(d.w.c.set_line[1]);
    EXPECT_EQ(next.X2, 12);
    EXPECT_EQ(next.Y2, 6);
}

TEST_F(Marker, EachFurtherPressAddsAnElbowFromTheReleasePoint) {
    Circuit& c = d.w.c;
    stroke(rightOf(k), {15.5f, 9});
    d.w.doc.changed = 0;
    ASSERT_TRUE(drawing());
    stroke({15.5f, 9}, {18, 12.5f});
    EXPECT_EQ(d.w.doc.changed, -1);
    ASSERT_EQ(c.set_line_count, 4);
    const int first_v = c.set_line[1], h = c.set_line[2], v = c.set_line[3];
    EXPECT_TRUE(rec(first_v).slot3.is(h, kKindSegment));
    EXPECT_TRUE(rec(h).slot1.is(first_v, kKindSegment));
    EXPECT_EQ(seg(h).X1, 15.5f);
    EXPECT_EQ(seg(h).Y1, 9);
    EXPECT_EQ(seg(v).X2, 18);
    EXPECT_EQ(seg(v).Y2, 12.5f);
    EXPECT_EQ(d.w.ed.start_x, 18);
    EXPECT_EQ(d.w.ed.start_y, 12.5f);
}

TEST_F(Marker, APressOnAnImageWhileDrawingAddsNoElbow) {
    stroke(rightOf(k), {15, 9});
    const int count = d.w.c.set_line_count;
    d.click(21, 6); // on the jog button's image
    EXPECT_EQ(d.w.c.set_line_count, count);
    check();
}

TEST_F(Marker, NothingStartsInRunMode) {
    rest(rightOf(k));
    d.w.running = -1;
    rest(rightOf(k));
    EXPECT_FALSE(d.w.c.dot.Visible);
    d.press(12.1f, 6);
    EXPECT_FALSE(drawing());
}

} // namespace
} // namespace veltro::test
