/*
 * Sends pointer events to the drawing surface and checks which of them the editor heeds. Moves
 * outside the surface and presses of other buttons change nothing, and the rail handle stays
 * hidden while a wire is open. A rest brings up the marker or handle that the next events act on.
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
    // A coordinate of 0 already counts as outside, as (0, 6) and (12, 0) show.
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
    // The last step is at about 21.5, because 21.1 fails the loop's bound; so the rail stops
    // between 21 and 21.7.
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

} // namespace
} // namespace veltro::test
