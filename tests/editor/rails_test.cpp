// The rail handle: the lower end of the right rail drags both rails' bottom
// and the right rail's x, and the wires on the right rail follow it.

#include <gtest/gtest.h>

#include <cmath>

#include "editor/segment_ops.h"
#include "editor/surface_events.h"
#include "editor_driver.h"
#include "gesture_helpers.h"
#include "model/mouse_codes.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro {
namespace {

struct Ladder : test::Started {
    int to_right = 0, reversed = 0, to_left = 0;

    // K1 wired to both rails, and a wire drawn from the right rail to K2, so
    // that the rail is at the first end of that wire's segment.
    Ladder() {
        test::CircuitBuilder b(w, test::Drawn::InTables);
        int k1 = b.component(kContactor, 10, 4, "K1");
        int k2 = b.component(kContactor, 10, 8, "K2");
        to_left = b.connect(b.leftRail(), b.left(k1)).front();
        to_right = b.connect(b.right(k1), b.rightRail()).back();
        reversed = b.connect(b.rightRail(), b.right(k2)).front();
        b.connect(b.leftRail(), b.left(k2));
    }

    void move(float x, float y, int button = kMouseLeft) { plane_MouseMove(w, button, 0, x, y); }
    // Drags the handle in small steps, as a hand does, from the rail's foot.
    void drag_to(float x, float y) {
        float fx = w.c.r[1].X1, fy = w.c.r[1].Y2;
        const int steps =
            static_cast<int>(std::ceil(std::max(std::abs(x - fx), std::abs(y - fy)) / 0.5f));
        for (int i = 1; i <= steps; ++i)
            move(fx + (x - fx) * static_cast<float>(i) / static_cast<float>(steps),
                 fy + (y - fy) * static_cast<float>(i) / static_cast<float>(steps));
    }
};

TEST(RailHandle, DraggingMovesTheRailsAndTheWiresOnTheRightRail) {
    Ladder s;
    const LineCtl left_wire = s.w.c.l[s.to_left];
    s.drag_to(25.5f, 20.2f);
    const Circuit& c = s.w.c;
    EXPECT_FLOAT_EQ(c.r[0].Y1, 1);
    EXPECT_FLOAT_EQ(c.r[0].Y2, 20.2f);
    EXPECT_FLOAT_EQ(c.r[0].X1, 3);
    EXPECT_FLOAT_EQ(c.r[1].X1, 25.5f);
    EXPECT_FLOAT_EQ(c.r[1].X2, 25.5f);
    EXPECT_FLOAT_EQ(c.r[1].Y1, 1);
    EXPECT_FLOAT_EQ(c.r[1].Y2, 20.2f);
    EXPECT_FLOAT_EQ(c.l[s.to_right].X2, 25.5f);
    EXPECT_FLOAT_EQ(c.l[s.reversed].X1, 25.5f);
    EXPECT_FLOAT_EQ(c.l[s.reversed].X2, 12); // its other end stays at K2
    EXPECT_FLOAT_EQ(c.l[s.to_left].X1, left_wire.X1);
    EXPECT_FLOAT_EQ(c.l[s.to_left].X2, left_wire.X2);
    EXPECT_TRUE(c.Shape1.Visible);
    EXPECT_FLOAT_EQ(c.Shape1.Width, 22.5f);
    EXPECT_FLOAT_EQ(c.Shape1.Height, 19.2f);
    EXPECT_EQ(s.w.ed.plane_pointer, Pointer::SizeNWSE);
    EXPECT_EQ(s.w.doc.changed, -1);

    s.move(15, 15, 0); // off the handle
    EXPECT_FALSE(c.Shape1.Visible);
    EXPECT_EQ(s.w.ed.plane_pointer, Pointer::Default);
}

// A rung whose component was moved down after it was wired reaches the
// right rail through a jog by the rail. Pulled left past that jog, the rail
// still ends the rung, which does not run beyond it and come back.
TEST(RailHandle, AWireJoggedByTheRightRailEndsOnItWhenTheRailPassesTheJog) {
    for (float x : {29.8f, 25.5f}) {
        SCOPED_TRACE(x);
        test::EditorDriver d;
        test::CircuitBuilder b(d.w);
        const int k = b.component(kContactor, 10, 4, "K1");
        b.connect(b.leftRail(), b.left(k));
        b.connect(b.right(k), b.rightRail());
        d.press(10.5f, 4.5f);
        d.move(10.5f, 5.5f, kMouseLeft);
        d.move(10.5f, 6.5f, kMouseLeft);
        d.release(10.5f, 6.5f);
        const Circuit& c = d.w.c;
        ASSERT_EQ(c.k[k].Top, 6);
        d.dragRailFoot(x, 20.2f);
        ASSERT_FLOAT_EQ(c.r[1].X1, x);
        for (int s = 1; s <= c.line_top(); ++s) {
            if (!c.line_in_use(s)) continue;
            EXPECT_LE(std::max(c.l[s].X1, c.l[s].X2), x) << "segment " << s;
        }
        int on_rail = 0;
        for (std::int16_t e : c.r1_lines) {
            if (e == 0) continue;
            ++on_rail;
            const LineCtl& l = c.l[e];
            EXPECT_FLOAT_EQ(c.line_rec(e).slot3.is(1, kKindRightRail) ? l.X2 : l.X1, x);
        }
        EXPECT_EQ(on_rail, 1);
        EXPECT_EQ(test::Faults_Text(d.w), "");
    }
}

TEST(RailHandle, LimitsAndModesRefuseTheDrag) {
    struct Case {
        const char* what;
        float rail_x, rail_bottom; // where the right rail's foot starts
        float x, y;                // the move on the handle
        int button;
        bool drawing, running;
        bool frame; // the frame and the sizing pointer show
    };
    const Case cases[] = {
        {"not below rung_y_max + 1", 30, 11.6f, 30, 11, kMouseLeft, false, false, true},
        {"x not beyond 10", 10.5f, 30, 10, 30, kMouseLeft, false, false, true},
        {"no button held", 30, 30, 29.5f, 29.5f, 0, false, false, true},
        {"the right button", 30, 30, 29.5f, 29.5f, kMouseRight, false, false, true},
        {"while a wire is drawn", 30, 30, 29.5f, 29.5f, kMouseLeft, true, false, false},
        {"in run mode", 30, 30, 29.5f, 29.5f, kMouseLeft, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Ladder s;
        Circuit& c = s.w.c;
        c.r[0].Y2 = k.rail_bottom;
        c.r[1].X1 = c.r[1].X2 = k.rail_x;
        c.r[1].Y2 = k.rail_bottom;
        s.w.ed.drawing = k.drawing ? -1 : 0;
        s.w.running = k.running ? -1 : 0;
        const float to_right_x = c.l[s.to_right].X2;
        s.move(k.x, k.y, k.button);
        EXPECT_FLOAT_EQ(c.r[1].X1, k.rail_x);
        EXPECT_FLOAT_EQ(c.r[1].Y2, k.rail_bottom);
        EXPECT_FLOAT_EQ(c.r[0].Y2, k.rail_bottom);
        EXPECT_FLOAT_EQ(c.l[s.to_right].X2, to_right_x);
        EXPECT_EQ(c.Shape1.Visible, k.frame);
        EXPECT_EQ(s.w.ed.plane_pointer == Pointer::SizeNWSE, k.frame);
        EXPECT_EQ(s.w.doc.changed, 0);
    }
}

// A wire can come to lie along the right rail's line down past its foot
// (a drag tidied a stub away); a press there is on that segment and on the
// handle. Whichever the first move takes hold of is all the press drags:
// the segment passing back over the handle leaves the rail where it is,
// and every segment stays axis-parallel.
TEST(RailHandle, ASegmentDraggedOverTheHandleLeavesTheRailWhereItIs) {
    test::EditorDriver d;
    test::CircuitBuilder b(d.w, test::Drawn::InTables);
    const int k = b.component(kContactor, 20, 32, "K1");
    const std::vector<int> segs = b.wire(b.right(k), {{30, 33}, {30, 26}}, b.rightRail());
    Zero_Line(d.w, segs.back()); // the along-the-rail leg ends on the rail itself
    const Circuit& c = d.w.c;
    ASSERT_EQ(test::Faults_Text(d.w), "");
    const int along = segs[1];
    Hover_At(d, 30, 29.5f);
    ASSERT_EQ(d.w.ed.hot_line, along);
    d.press(30, 29.5f);
    for (float x : {28.0f, 29.5f, 29.9f}) {
        d.move(x, 29.5f, kMouseLeft);
        EXPECT_EQ(test::Faults_Text(d.w, test::CheckOptions{true}), "") << "at " << x;
        EXPECT_FLOAT_EQ(c.r[1].X1, 30) << "at " << x;
        EXPECT_FLOAT_EQ(c.l[along].X1, x);
    }
    d.release(29.9f, 29.5f);
    EXPECT_EQ(test::Faults_Text(d.w), "");

    // A press on the handle whose first move drags the rail drags no
    // segment, though one lies under the pointer.
    Hover_At(d, 30, 29.5f);
    ASSERT_EQ(d.w.ed.hot_line, along);
    d.press(30, 29.5f);
    d.move(29.95f, 29.6f, kMouseLeft);
    d.move(29.95f, 29.7f, kMouseLeft);
    EXPECT_FLOAT_EQ(c.r[1].X1, 29.95f);
    EXPECT_FLOAT_EQ(c.r[1].Y2, 29.7f);
    EXPECT_FLOAT_EQ(c.l[along].X1, 29.9f);
    EXPECT_EQ(d.w.ed.line_drag, 0);
    d.release(29.95f, 29.7f);
    EXPECT_EQ(test::Faults_Text(d.w), "");
}

// Where a wire on the right rail ends beyond the rail's top or foot.
std::string Ends_Past_The_Rail(const Circuit& c) {
    std::string out;
    for (std::int16_t e : c.r1_lines) {
        if (e == 0 || !c.line_in_use(e)) continue;
        const LineCtl& l = c.l[e];
        const float y = c.line_rec(e).slot3.is(1, kKindRightRail) ? l.Y2 : l.Y1;
        if (y < c.r[1].Y1 || y > c.r[1].Y2) out += "segment " + std::to_string(e) + " ";
    }
    return out;
}

// A wire can reach the right rail along the rail's own line, or through a
// jog whose leg lies below the rail's foot (a component moved down after it
// was wired, a drag tidied a stub away). Dragged sideways, the rail takes
// such a wire's end along on a stub of its own, as it does a wire reaching
// it across, and goes no further left than where the leg could still reach
// it; dragged up, its foot stays below every wire's end on it. The drawing
// stays sound at every step.
TEST(RailHandle, AWireAlongTheRailsLineKeepsItsEndOnTheRailAndNoneFallsPastTheFoot) {
    struct Shape {
        const char* what;
        std::vector<test::Pt> via;
        bool along; // the last leg runs along the rail's line onto the rail
    };
    const Shape shapes[] = {
        {"along the rail, ending above its foot", {{30, 33}, {30, 26}}, true},
        {"along the rail, ending at its foot", {{30, 33}, {30, 30}}, true},
        {"a jog beyond the rail, its leg below the foot", {{31, 33}, {31, 26}}, false},
    };
    struct Drag {
        float x, y;
        float min_x; // the rail ends at least this far right
    };
    const Drag drags[] = {{28, 35, 30},    {32, 35, 32}, {33, 31, 33}, {29.5f, 31, 30},
                          {28, 30.5f, 30}, {30, 36, 30}, {30, 24, 30}};
    for (const Shape& shape : shapes)
        for (const Drag& drag : drags) {
            SCOPED_TRACE(std::string(shape.what) + " dragged to " + std::to_string(drag.x) + "," +
                         std::to_string(drag.y));
            test::EditorDriver d;
            test::CircuitBuilder b(d.w, test::Drawn::InTables);
            const int k = b.component(kContactor, 20, 32, "K1");
            const std::vector<int> segs = b.wire(b.right(k), shape.via, b.rightRail());
            if (shape.along) Zero_Line(d.w, segs.back());
            const Circuit& c = d.w.c;
            ASSERT_EQ(test::Faults_Text(d.w), "");
            const float fx = c.r[1].X1, fy = c.r[1].Y2;
            d.rest(fx, fy);
            d.press(fx, fy);
            const int steps = 12;
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / steps;
                d.move(fx + (drag.x - fx) * t, fy + (drag.y - fy) * t, kMouseLeft);
                ASSERT_EQ(test::Faults_Text(d.w), "") << "step " << i;
                ASSERT_EQ(Ends_Past_The_Rail(c), "") << "step " << i;
            }
            d.release(drag.x, drag.y);
            EXPECT_EQ(test::Faults_Text(d.w), "");
            EXPECT_GE(c.r[1].X1, drag.min_x);
            EXPECT_FLOAT_EQ(c.r[0].Y2, c.r[1].Y2);
        }
}

// Steps of a move that hold in both modes; a move outside the surface does
// nothing at all.
TEST(SurfaceMove, RestoresThePointerAndTheHoverTimerInBothModes) {
    for (int running : {0, -1}) {
        SCOPED_TRACE(running);
        test::Started s;
        s.w.running = running;
        s.w.ui.MousePointer = Pointer::Hand;
        s.w.ui.Timer1.Enabled = false;
        s.w.ed.Color_panel.Visible = true;
        plane_MouseMove(s.w, 0, 0, 100, 50); // on the surface's edge: outside
        EXPECT_EQ(s.w.ui.MousePointer, Pointer::Hand);
        EXPECT_FALSE(s.w.ui.Timer1.Enabled);
        plane_MouseMove(s.w, 0, 0, 40.5f, 7.25f);
        EXPECT_EQ(s.w.ui.MousePointer, Pointer::Default);
        EXPECT_TRUE(s.w.ui.Timer1.Enabled);
        EXPECT_FALSE(s.w.ed.Color_panel.Visible);
        EXPECT_FLOAT_EQ(s.w.ed.mouse_x, 40.5f);
        EXPECT_FLOAT_EQ(s.w.ed.mouse_y, 7.25f);
    }
}

} // namespace
} // namespace veltro
