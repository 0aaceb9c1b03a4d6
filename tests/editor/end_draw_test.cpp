/*
 * Draws wires with mouse strokes and checks how they are tidied when the last stroke reaches the
 * rail or a terminal. The finished wire is read back by following its segments from K1 and
 * compared with the expected legs as text. A last case checks that finishing resets the drawing
 * state and leaves the document's changed flag alone.
 */
#include "editor/end_draw.h"

#include "wire_fixture.h"

namespace veltro::test {
namespace {

// Each wire runs from K1's right terminal (12, 6) through release points to
// the right rail; what is left of it is compared leg by leg.
struct Leg {
    float x1, y1, x2, y2;
};

// Starts at the segment on K1's right terminal and goes on through slot3, the end away from K1,
// until that end is not on another segment. The limit of 100 stops the walk if the links ever form
// a ring.
std::vector<Leg> finished_wire(Hand& h, int k1) {
    std::vector<Leg> legs;
    int s = h.d.w.c.k_rec(k1).slot3.index;
    for (int n = 0; n < 100 && s != 0; ++n) {
        const LineCtl& l = h.seg(s);
        legs.push_back({l.X1, l.Y1, l.X2, l.Y2});
        s = h.rec(s).slot3.kindInt() == kKindSegment ? h.rec(s).slot3.index : 0;
    }
    return legs;
}

// Leg has no equality operator; comparing text also makes a failure print both wires whole.
std::string shape(const std::vector<Leg>& legs) {
    std::string out;
    for (const Leg& l : legs)
        out += testing::PrintToString(std::vector<float>{l.x1, l.y1, l.x2, l.y2});
    return out;
}

TEST(EndDraw, ShortJogsAreFlattenedAndZeroLengthLegsRemoved) {
    struct Case {
        const char* what;
        std::vector<Pt> via; // release points before the rail
        std::vector<Leg> legs;
    };
    // A stroke runs horizontally to the release x, then vertically to the release y. Releasing at
    // 16,6.5 and 20,10 gives a rise of 0.5 at x = 16, which is dropped, so the first leg runs on
    // at 6 to x = 20. A rise from 6 to 7 is kept. Heights become whole at the end: 9.4 gives 9,
    // 12.6 gives 13 and 12.5 gives 12.
    const Case cases[] = {
        {"a straight wire", {}, {{12, 6, 30, 6}}},
        {"a jog of half a unit between two horizontal legs",
         {{16, 6.5f}, {20, 10}},
         {{12, 6, 20, 6}, {20, 6, 20, 10}, {20, 10, 30, 10}}},
        {"a jog of exactly one unit stays",
         {{16, 7}, {20, 10}},
         {{12, 6, 16, 6}, {16, 6, 16, 7}, {16, 7, 20, 7}, {20, 7, 20, 10}, {20, 10, 30, 10}}},
        {"a horizontal jog of 0.4 between two vertical legs",
         {{16, 9}, {16.4f, 14}},
         {{12, 6, 16, 6}, {16, 6, 16, 14}, {16, 14, 30, 14}}},
        {"a jog before the last leg is flattened at the last leg's level, then at the "
         "whole height the file stores",
         {{20, 12}, {25, 12.5f}},
         {{12, 6, 20, 6}, {20, 6, 20, 12}, {20, 12, 30, 12}}},
        {"a leg left at a fractional height is put at a whole one, the legs meeting it "
         "follow",
         {{16, 9.4f}, {20, 12.6f}},
         {{12, 6, 16, 6}, {16, 6, 16, 9}, {16, 9, 20, 9}, {20, 9, 20, 13}, {20, 13, 30, 13}}},
        {"a zero-length first leg goes, the next leg starts on the terminal",
         {{12, 9}},
         {{12, 6, 12, 9}, {12, 9, 30, 9}}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Hand h;
        const int k1 = h.d.place(kContactor, 10, 5);
        Pt at = h.rightOf(k1);
        for (Pt p : t.via) {
            h.stroke(at, p);
            at = p;
        }
        // Keeping the last height makes the final leg purely horizontal. The release is 0.1 past
        // the rail, and the wire still ends at x = 30.
        h.stroke(at, {30.1f, at.y});
        ASSERT_FALSE(h.drawing());
        std::vector<Leg> want = t.legs;
        EXPECT_EQ(shape(finished_wire(h, k1)), shape(want));
        // Counts the segments of the whole circuit, so a removed leg that is unlinked but still in
        // use is noticed.
        EXPECT_EQ(h.segments(), static_cast<int>(want.size()));
        for (int i = 1; i <= h.d.w.c.line_top(); ++i)
            if (h.d.w.c.line_in_use(i)) {
                EXPECT_EQ(h.seg(i).BorderColor, colors::kBlack);
            }
    }
}

// The last elbow's horizontal leg is half a unit long: the leg before the
// jog is extended, and the last leg drops straight onto the terminal.
TEST(EndDraw, AShortLastLegBeforeATerminalIsFlattened) {
    Hand h;
    const int k1 = h.d.place(kContactor, 10, 5);
    const int lamp = h.d.place(kLamp, 21, 15);
    h.stroke(h.rightOf(k1), {20.5f, 12});
    h.stroke({20.5f, 12}, h.leftOf(lamp));
    ASSERT_FALSE(h.drawing());
    // The strokes give 12-20.5 at height 6, down to 12, across to 21 and down to 16. The terminal
    // at x = 21 is fixed, so the earlier vertical leg moves over to it.
    const std::vector<Leg> want{{12, 6, 21, 6}, {21, 6, 21, 16}};
    EXPECT_EQ(shape(finished_wire(h, k1)), shape(want));
    EXPECT_EQ(h.segments(), 2);
}

TEST(EndDraw, LeavesTheEditorIdleAndMarksNothing) {
    Hand h;
    const int k1 = h.d.place(kContactor, 10, 5);
    h.stroke(h.rightOf(k1), {16, 9});
    h.d.w.doc.changed = 0;
    h.rest({16, 9});
    h.d.press(16, 9);
    EXPECT_EQ(h.d.w.doc.changed, -1);
    // Cleared a second time to separate the press, which marks the document, from the release that
    // finishes the wire.
    h.d.w.doc.changed = 0;
    h.rest({30.1f, 9}, kMouseLeft);
    h.d.release(30.1f, 9);
    const EditorState& ed = h.d.w.ed;
    EXPECT_EQ(ed.drawing, 0);
    EXPECT_EQ(ed.cur_line, 0);
    EXPECT_EQ(ed.next_line, 0);
    EXPECT_EQ(h.d.w.c.set_line_count, 0);
    EXPECT_EQ(ed.hot_line, 0);
    EXPECT_EQ(h.d.w.doc.changed, 0) << "neither the release nor the tidying marks the document";
}

} // namespace
} // namespace veltro::test
