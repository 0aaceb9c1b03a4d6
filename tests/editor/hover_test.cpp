/*
 * Moves a simulated pointer over a small drawing and checks which object the editor holds as hot,
 * in hot_line, hot_k and hot_nd, where 0 means none. A move evaluates the hover at once, and ticks
 * at rest let a hot object go and search again, so the number of ticks after a move matters.
 * Finding an object and keeping it use different distances, which is why several tests set or
 * clear the hot fields by hand before a probe.
 */
#include <gtest/gtest.h>

#include "editor/hover.h"
#include "editor_driver.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

// A horizontal and a vertical segment, a component and a junction, apart.
class Hover : public testing::Test {
  protected:
    void SetUp() override {
        const int a = b.junctionAt(10, 10), z = b.junctionAt(20, 10);
        H = b.wire(b.junction(a), {}, b.junction(z))[0];
        const int top = b.junctionAt(25, 5), bottom = b.junctionAt(25, 15);
        V = b.wire(b.junction(top), {}, b.junction(bottom))[0];
        k = b.component(kContactor, 40, 40, "K1");
        n = b.junctionAt(50.2f, 50.2f); // its dot's top-left at (50, 50)
        d.w.c.nd[n].Left = d.w.c.nd[n].Top = 50;
        const int m = b.junctionAt(50.2f, 60);
        b.wire(b.junction(n), {}, b.junction(m));
        // The segments' end dots lie far off, so that only the segments are near.
        for (int end : {a, z, top, bottom})
            d.w.c.nd[end].Left = d.w.c.nd[end].Top = 90;
        ASSERT_EQ(Faults_Text(d.w), "");
    }
    // Hover state as a pointer moved to (x, y) finds it (the move itself
    // evaluates it), then after `ticks` more ticks at rest.
    void at(float x, float y, int ticks = 2) {
        d.move(x, y);
        for (int n = 0; n < ticks; ++n)
            d.tick();
    }
    EditorDriver d;
    // Built on d.w, so d has to be declared before it.
    CircuitBuilder b{d.w, Drawn::InTables};
    int H = 0, V = 0, k = 0, n = 0;
};

TEST_F(Hover, TheSearchFindsWhatIsStrictlyWithinItsMargins) {
    struct Case {
        float x, y;
        char what; // 'h', 'v', 'k', 'n' or '-'
    };
    // The pairs bracket each limit. A segment is found within 0.3 to either side but not at its
    // end points, and the image from 40 to 42 within 0.3 around it. The dot from 50 to 50.4 is
    // found at 49.81 yet missed at 50.41, so its margin is 0.2 on the left and nothing on the
    // right.
    const Case cases[] = {
        {15, 10.29f, 'h'},     {15, 9.71f, 'h'},     {15, 10.31f, '-'},    {10, 10, '-'},
        {20, 10, '-'},         {19.99f, 10, 'h'},    {25.29f, 10, 'v'},    {24.71f, 10, 'v'},
        {25.31f, 10, '-'},     {25, 5, '-'},         {39.71f, 41, 'k'},    {39.69f, 41, '-'},
        {42.29f, 42.29f, 'k'}, {42.31f, 41, '-'},    {49.81f, 50.2f, 'n'}, {49.79f, 50.2f, '-'},
        {50.39f, 50.39f, 'n'}, {50.41f, 50.2f, '-'},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.x << ", " << t.y);
        // A hot object is kept at a greater distance than it is found, so one left from the last
        // case would spoil this one. These two can simply be zeroed; a hot junction was also
        // enlarged and coloured, and only moving away restores its dot.
        d.w.ed.hot_k = d.w.ed.hot_line = 0;
        if (d.w.ed.hot_nd != 0) at(0.5f, 0.5f); // lets the hot dot go
        at(t.x, t.y, 0);
        EXPECT_EQ(d.w.ed.hot_line, t.what == 'h' ? H : t.what == 'v' ? V : 0);
        EXPECT_EQ(d.w.ed.hot_k, t.what == 'k' ? k : 0);
        EXPECT_EQ(d.w.ed.hot_nd, t.what == 'n' ? n : 0);
    }
}

TEST_F(Hover, AHotSegmentStaysUntilHalfAUnitAwayOrPastAnEnd) {
    at(15, 10.2f);
    ASSERT_EQ(d.w.ed.hot_line, H);
    // 10.49 and 9.51 lie outside the 0.3 in which a search finds H, so a pass there shows that H
    // was kept and not found anew.
    for (auto [x, y, stays] : {std::tuple{15.0f, 10.49f, true},
                               {15.0f, 9.51f, true},
                               {19.98f, 10.0f, true},
                               {19.995f, 10.0f, false}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        d.w.ed.hot_line = H;
        at(x, y, 1);
        EXPECT_EQ(d.w.ed.hot_line, stays ? H : 0);
    }
    d.w.ed.hot_line = H;
    at(15, 10.51f, 1);
    EXPECT_EQ(d.w.ed.hot_line, 0);
}

TEST_F(Hover, AHotJunctionGrowsTurnsBlueAndShrinksBackWhenLeft) {
    at(50.2f, 50.2f);
    ASSERT_EQ(d.w.ed.hot_nd, n);
    const ShapeCtl& dot = d.w.c.nd[n];
    // Grows by 0.1 on each side, from 50 and 0.4 wide to 49.9 and 0.6 wide, so the centre stays at
    // 50.2.
    EXPECT_FLOAT_EQ(dot.Left, 49.9f);
    EXPECT_FLOAT_EQ(dot.Width, 0.6f);
    EXPECT_EQ(dot.FillColor, colors::kBlue);
    EXPECT_EQ(dot.BorderColor, colors::kBlue);
    at(50.59f, 50.2f);
    EXPECT_EQ(d.w.ed.hot_nd, n) << "it stays within 0.4 of its centre";
    at(50.61f, 50.2f);
    EXPECT_EQ(d.w.ed.hot_nd, 0);
    // The shrink has to undo the growth fully, or a dot would drift or swell with repeated visits.
    EXPECT_FLOAT_EQ(dot.Left, 50);
    EXPECT_FLOAT_EQ(dot.Width, 0.4f);
    EXPECT_EQ(dot.FillColor, colors::kBlack);
}

TEST_F(Hover, ASegmentNearAComponentDisplacesIt) {
    const int left = b.junctionAt(38, 41.2f), right = b.junctionAt(46, 41.2f);
    const int s = b.wire(b.junction(left), {}, b.junction(right))[0];
    // Both are in reach here: the image's edge at 40 is 0.2 away and the segment 0.1.
    at(39.8f, 41.1f); // within the component's margin, beside its image
    EXPECT_EQ(d.w.ed.hot_line, s);
    EXPECT_EQ(d.w.ed.hot_k, 0);
}

TEST_F(Hover, MarkedAndDrawnObjectsAreNeverFound) {
    d.w.c.nd[n].FillColor = d.w.c.nd[n].BorderColor = colors::kRed;
    at(50.2f, 50.2f);
    EXPECT_EQ(d.w.ed.hot_nd, 0);
    // The pointer is 0.1 from H, well within reach, so the colour alone keeps H from being found.
    for (Rgb colour : {colors::kRed, colors::kBlue}) {
        d.w.c.l[H].BorderColor = colour;
        at(15, 10.1f);
        EXPECT_EQ(d.w.ed.hot_line, 0);
    }
}

TEST_F(Hover, InRunModeNoJunctionIsSearched) {
    d.w.running = -1;
    at(50.2f, 50.2f);
    EXPECT_EQ(d.w.ed.hot_nd, 0);
    at(15, 10.1f);
    EXPECT_EQ(d.w.ed.hot_line, H) << "segments still are";
}

TEST_F(Hover, AHiddenPartnerAtTheOriginIsNoComponentUnderThePointer) {
    const int jog = d.place(kJogButton, 30, 30);
    // The caption of the button's second label holds its partner's index. Without a live partner
    // the probe at (1, 1) would prove nothing.
    ASSERT_TRUE(d.w.c.k_in_use(std::stoi(d.w.c.label2[jog].Caption)));
    at(1, 1);
    EXPECT_EQ(d.w.ed.hot_k, 0);
    at(29.8f, 31);
    EXPECT_EQ(d.w.ed.hot_k, jog);
}

TEST_F(Hover, AnIndexOfADiscardedObjectIsDropped) {
    at(15, 10.1f);
    ASSERT_EQ(d.w.ed.hot_line, H);
    d.w.c.Change_Eleman(d.w.c.line_eleman[static_cast<std::size_t>(H)], 0, 0, 1);
    d.w.c.Del_Line(H);
    // A tick without a move must be enough, since the pointer may rest while its object is deleted
    // and the index would then name a free slot.
    d.tick();
    EXPECT_EQ(d.w.ed.hot_line, 0);
    at(50.2f, 50.2f);
    ASSERT_EQ(d.w.ed.hot_nd, n);
    d.w.c.Release_Nd(n);
    d.tick();
    EXPECT_EQ(d.w.ed.hot_nd, 0);
}

TEST_F(Hover, ThePreviewDotSitsOnTheSegmentWhileAWireIsDrawn) {
    d.w.ed.drawing = -1;
    at(14.3f, 10.2f);
    d.move(14.3f, 10.2f);
    // Index 0 of the junction table is the preview dot. It is 0.6 wide, so Left + 0.3 is its
    // centre: the pointer at (14.3, 10.2) puts it on H at (14.3, 10).
    const ShapeCtl& preview = d.w.c.nd[0];
    ASSERT_TRUE(preview.Visible);
    EXPECT_FLOAT_EQ(preview.Left + 0.3f, 14.3f);
    EXPECT_FLOAT_EQ(preview.Top + 0.3f, 10);
    at(25.1f, 7.5f);
    d.move(25.1f, 7.5f);
    EXPECT_FLOAT_EQ(preview.Left + 0.3f, 25);
    EXPECT_FLOAT_EQ(preview.Top + 0.3f, 7.5f);
    d.w.c.dot.Visible = true; // the terminal marker wins
    // Called directly, so that no move or tick comes between setting the marker and the check.
    Junction_Preview(d.w);
    EXPECT_FALSE(preview.Visible);
    d.w.c.dot.Visible = false;
    d.w.ed.drawing = 0;
    // The preview is hidden already; with the marker gone and V still near, this move would bring
    // it back if drawing were not 0.
    d.move(25.1f, 7.6f);
    EXPECT_FALSE(preview.Visible);
}

} // namespace
} // namespace veltro::test
