/*
 * Sends mouse events to the drawing surface around one contactor and checks which of them take
 * effect. The cases cover its bounds, the buttons that draw, the handle that resizes the rails,
 * and moves that must act before hover has settled. Every test starts from the same contactor,
 * whose terminals lie at (10, 6) and (12, 6), and then reads the result from the circuit and
 * editor state.
 */
#include "editor/surface_events.h"

#include "wire_fixture.h"

namespace veltro::test {
namespace {

class Surface : public Wiring {
  protected:
    void SetUp() override { k = d.place(kContactor, 10, 5); }
    int k = 0;
};

TEST_F(Surface, AMoveOutsideTheSurfaceDoesNothing) {
    rest(rightOf(k));
    ASSERT_TRUE(d.w.c.dot.Visible);
    const EditorState before = d.w.ed;
    // Both bounds count as outside: 0 and 100 are refused on either axis, as -3 is.
    for (Pt p : {Pt{0, 6}, Pt{-3, 6}, Pt{12, 0}, Pt{100, 6}, Pt{12, 100}}) {
        d.move(p.x, p.y);
        EXPECT_TRUE(d.w.c.dot.Visible);
        EXPECT_EQ(d.w.ed.mouse_x, before.mouse_x);
        EXPECT_EQ(d.w.ed.mouse_y, before.mouse_y);
    }
}

TEST_F(Surface, OnlyTheLeftButtonDraws) {
    rest(rightOf(k));
    for (int button : {kMouseRight, kMouseMiddle}) {
        // This point lies in the marker's zone beside the terminal at (12, 6), so only the button
        // can keep a wire from starting.
        d.press(12.15f, 6, button);
        d.release(12.15f, 6, button);
        EXPECT_FALSE(drawing());
    }
}

TEST_F(Surface, TheRailHandleRestsWhileAWireIsDrawn) {
    const Pt handle{30.2f, 29.8f};
    stroke(rightOf(k), {20, 20});
    ASSERT_TRUE(drawing());
    rest(handle);
    EXPECT_FALSE(d.w.c.Shape1.Visible);
    EXPECT_EQ(d.w.ed.plane_pointer, Pointer::Default);
    stroke({20, 20}, {30.1f, 25});
    ASSERT_FALSE(drawing());
    rest(handle);
    EXPECT_TRUE(d.w.c.Shape1.Visible);
    EXPECT_EQ(d.w.ed.plane_pointer, Pointer::SizeNWSE);
    // The rails follow the handle down to just below the highest rung.
    EXPECT_EQ(d.w.ed.rung_y_max, 20);
    d.press(handle.x, handle.y);
    // Steps of 0.4 from 29.5 end near 21.5, the last height the loop reaches above its 21.3 stop,
    // hence the bounds 21 and 21.7 below.
    for (float y = 29.5f; y >= 21.3f; y -= 0.4f)
        d.move(29.5f, y, kMouseLeft);
    const float lowest = d.w.c.r[1].Y2;
    EXPECT_GT(lowest, 21);
    EXPECT_LT(lowest, 21.7f);
    d.move(29.5f, 21, kMouseLeft);
    d.release(29.5f, 21);
    EXPECT_EQ(d.w.c.r[1].Y2, lowest) << "21 is not below rung 20 + 1";
    EXPECT_EQ(d.w.c.r[1].X1, 29.5f);
    EXPECT_EQ(d.w.c.r[0].Y2, lowest);
    check();
}

// Each time the pointer reaches its point in one move from far off, with no
// hover tick between; K's right terminal is wired along y 6 to the right rail.
TEST_F(Surface, WhatLiesUnderThePointerActsAtTheMoveItself) {
    stroke(rightOf(k), {30.1f, 6});
    const int w1 = d.w.c.k_rec(k).slot3.index;
    {
        SCOPED_TRACE("the terminal marker");
        rest({40, 40});
        d.move(9.85f, 6);
        EXPECT_TRUE(d.w.c.dot.Visible);
    }
    {
        SCOPED_TRACE("the junction preview, and the split where it shows");
        stroke(leftOf(k), {5, 12});
        rest({5, 12});
        d.press(5, 12);
        d.move(20, 6.2f, kMouseLeft);
        EXPECT_TRUE(d.w.c.nd[0].Visible);
        // The release at x 20 splits W1 there; the next block relies on that split.
        d.release(20, 6.2f);
        check();
        EXPECT_FALSE(drawing());
        EXPECT_EQ(rec(w1).slot3.kindInt(), kKindJunction) << "W1 was split";
    }
    {
        SCOPED_TRACE("a Ctrl-press on a wire");
        rest({40, 40});
        d.move(25, 6.1f);
        d.click(25, 6.1f, kMouseLeft, kCtrlKey);
        // The right rail's list now holds the new segment from x 20 to the rail, which the press
        // at x 25 hits.
        EXPECT_EQ(seg(d.w.c.r1_lines[0]).BorderColor, colors::kRed) << "W1's part to the rail";
    }
}

// A wire the pointer rested on stays put when the pointer goes straight to
// the rail handle and drags it.
TEST_F(Surface, TheRailHandleDragsTheRailsAloneAfterAQuickMove) {
    stroke(rightOf(k), {30.1f, 6});
    const int w1 = d.w.c.k_rec(k).slot3.index;
    rest({20, 6.1f});
    ASSERT_EQ(d.w.ed.hot_line, w1);
    d.move(30.2f, 29.8f);
    d.press(30.2f, 29.8f);
    // Steps of 0.5 are exact in floats, so the last move is at exactly 25 and Y2 can be compared
    // for equality.
    for (float y = 29.5f; y >= 25; y -= 0.5f)
        d.move(29.5f, y, kMouseLeft);
    d.release(29.5f, 25);
    check();
    EXPECT_EQ(d.w.c.r[1].Y2, 25);
    EXPECT_EQ(seg(w1).Y1, 6);
    EXPECT_EQ(seg(w1).Y2, 6);
    EXPECT_EQ(seg(w1).X2, 29.5f) << "the wire follows the rail, nothing more";
}

} // namespace
} // namespace veltro::test
