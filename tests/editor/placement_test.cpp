/*
 * Checks how a component is placed by driving the editor through tool bar presses, pointer moves,
 * hover ticks and clicks, then reading the circuit and editor state. A press puts the new
 * component's index in placed_k and sets placing_k to -1; moves carry the image from cell to cell,
 * and an accepted click sets placing_k back to 0. A refused click leaves the component following
 * the pointer until it is set down elsewhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/language.h"
#include "editor/editor_texts.h"
#include "editor/placement.h"
#include "editor_driver.h"
#include "support/circuit_builder.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

// Compares all ten buttons with one expected state, so passing false proves that every one is
// disabled; negating a call with true would only prove that at least one is.
bool component_buttons_enabled(const Workbench& w, bool expected) {
    for (int t = 0; t < 10; ++t)
        if (w.ui.Toolbar1[static_cast<std::size_t>(kTbFirstComponent + t)].Enabled != expected)
            return false;
    return true;
}

// Every type from the tool bar: the image under the pointer on the grid, its
// labels beside it, the extra objects its type has, and the gesture's states.
TEST(Placement, EveryTypeFollowsThePointerAndIsSetDownByAClick) {
    for (int type = 1; type <= 10; ++type) {
        SCOPED_TRACE(type);
        EditorDriver d;
        Circuit& c = d.w.c;
        d.toolbar(kTbFirstComponent + type - 1);
        const int kk = d.w.ed.placed_k;
        ASSERT_TRUE(c.k_in_use(kk));
        EXPECT_EQ(d.w.ed.placing_k, -1);
        EXPECT_EQ(d.w.ed.hot_k, kk);
        EXPECT_FALSE(d.w.ui.Timer1.Enabled);
        EXPECT_TRUE(component_buttons_enabled(d.w, false));
        EXPECT_EQ(d.w.doc.changed, -1);
        EXPECT_FALSE(c.Label1[kk].Enabled) << "labels take no clicks while placing";

        d.move(12.7f, 8.2f);
        EXPECT_TRUE(d.w.ui.Timer1.Enabled) << "a move over the surface restarts the hover timer";
        d.tick();
        EXPECT_EQ(d.w.ed.hot_k, kk);
        // The image takes the whole-number part of the pointer position: 14.99 gives column 14,
        // not 15, and 9.01 gives row 9.
        d.move(14.99f, 9.01f); // lands on the image now: it keeps following
        const ImageCtl& img = c.k[kk];
        EXPECT_EQ(img.Left, 14);
        EXPECT_EQ(img.Top, 9);
        EXPECT_EQ(img.Picture, type);
        EXPECT_TRUE(img.Visible);
        // The labels keep fixed offsets from the image at (14, 9): the name half a unit left and
        // 1.5 above, the second label's top two units below.
        EXPECT_EQ(c.Label1[kk].Left, 13.5f);
        EXPECT_EQ(c.Label1[kk].Top, 7.5f);
        EXPECT_EQ(c.Label1[kk].Caption, "Label");
        EXPECT_TRUE(c.Label1[kk].Visible);
        EXPECT_EQ(c.label2[kk].Top, 11);
        EXPECT_EQ(c.k_info[kk].k_type, type);
        EXPECT_EQ(c.label2[kk].Visible, type == kTimeDelayRelay || type == kInverseTimeDelayRelay);
        if (type == kLamp) {
            ASSERT_TRUE(c.lamp.exists(kk));
            EXPECT_FALSE(c.lamp[kk].Visible);
            EXPECT_EQ(c.lamp[kk].FillColor, colors::kLampOrange);
            EXPECT_EQ(c.lamp[kk].Left, 14.5f);
        }
        if (type == kJogButton || type == kBorderKey) {
            // These two types take two table indices, and each one's second label holds the
            // other's index as text. The partner stays hidden at (0, 0) while the first is placed.
            const int p = std::stoi(c.label2[kk].Caption);
            ASSERT_TRUE(c.k_in_use(p));
            EXPECT_EQ(c.label2[p].Caption, std::to_string(kk));
            EXPECT_EQ(c.k_info[p].k_type, type);
            EXPECT_FALSE(c.k[p].Visible);
            EXPECT_EQ(c.k[p].Left + c.k[p].Top, 0);
            EXPECT_EQ(c.k[p].ToolTipText, std::to_string(p));
        }
        EXPECT_EQ(Faults_Text(d.w), "");

        // 15.2 lies in column 15, one right of the image, so a click that repositioned it would
        // show as Left 15.
        d.click(15.2f, 9.5f);
        EXPECT_EQ(d.w.ed.placing_k, 0);
        EXPECT_EQ(d.w.ed.hot_k, 0);
        EXPECT_TRUE(d.w.ui.Timer1.Enabled);
        EXPECT_TRUE(component_buttons_enabled(d.w, true));
        EXPECT_TRUE(c.Label1[kk].Enabled);
        EXPECT_TRUE(c.label2[kk].Enabled);
        EXPECT_EQ(c.k[kk].Left, 14) << "the click does not move it";
        EXPECT_EQ(Faults_Text(d.w), "");
    }
}

TEST(Placement, StartsUnderItsButtonAtTheTopOfTheVisiblePart) {
    EditorDriver d;
    d.w.ui.button(kTbFirstComponent + 2).LeftTwips = 2000; // 13.3 units
    d.w.ui.HScroll1.Max = d.w.ui.VScroll1.Max = 50;
    // The column is the button's position plus the horizontal scroll, 13.3 + 4 = 17.3, cut to 17;
    // the row is the vertical scroll value, 7.
    d.w.ui.HScroll1.Value = 4;
    d.w.ui.VScroll1.Value = 7;
    d.toolbar(kTbFirstComponent + 2);
    const ImageCtl& img = d.w.c.k[d.w.ed.placed_k];
    EXPECT_EQ(img.Left, 17);
    EXPECT_EQ(img.Top, 7);
}

TEST(Placement, MovesOutsideTheSurfaceAndSecondStartsChangeNothing) {
    EditorDriver d;
    const int kk = d.place(kContactor, 5, 5);
    d.toolbar(kTbFirstComponent); // a second placement
    const int second = d.w.ed.placed_k;
    d.toolbar(kTbFirstComponent + 3); // refused: buttons are disabled while one follows
    EXPECT_EQ(d.w.ed.placed_k, second);
    // Positions 0 and 100 already count as outside, as do negative ones. Had the last move been
    // followed, the image's Top would read 2 instead of 0.
    for (auto [x, y] : {std::pair{0.0f, 5.0f}, {5.0f, 0.0f}, {100.0f, 5.0f}, {-3.0f, 2.0f}})
        d.move(x, y);
    EXPECT_EQ(d.w.c.k[second].Top, 0) << "it stays where the button put it";
    EXPECT_EQ(d.w.c.k[kk].Left, 5);
    EXPECT_EQ(Faults_Text(d.w), "");
}

// A junction hot when placing starts takes hot_k away on the next tick; the
// component placed must still follow the pointer.
TEST(Placement, FollowsThePointerWhateverTheHoverFinds) {
    EditorDriver d;
    CircuitBuilder b(d.w, Drawn::InTables);
    const int n = b.junctionAt(10, 10);
    const int k = b.component(kContactor, 4, 9, "K1");
    b.connect(b.right(k), b.junction(n));
    b.connect(b.junction(n), b.rightRail());
    d.move(10.05f, 10.05f);
    // The tick after the move lets the hover find the junction; without a hot junction the rest
    // would not test the case at all, hence the ASSERT.
    d.tick();
    ASSERT_EQ(d.w.ed.hot_nd, n);
    d.toolbar(kTbFirstComponent + 1);
    const int kk = d.w.ed.placed_k;
    d.move(10.1f, 10.1f);
    d.tick();
    d.move(20.5f, 3.5f);
    EXPECT_EQ(d.w.c.k[kk].Left, 20);
    EXPECT_EQ(d.w.c.k[kk].Top, 3);
}

TEST(Placement, AFullComponentTableRefusesWithAMessageAndChangesNothing) {
    EditorDriver d;
    CircuitBuilder b(d.w, Drawn::InTables);
    for (int i = 0; i < 99; ++i)
        b.component(kStartButton, 5, 5, "S" + std::to_string(i));
    d.w.doc.changed = 0;
    // One index is left: a jog button needs two.
    const std::string before = Faults_Text(d.w);
    // Both counts are kept because a refusal must neither take the last index nor leave half a
    // pair behind.
    const int free_before = d.w.c.free_k_count, count_before = d.w.c.k.count();
    d.toolbar(kTbFirstComponent + 5); // the jog button
    EXPECT_EQ(d.messages(), 1);
    EXPECT_NE(d.lastMessage().find("100"), std::string::npos);
    EXPECT_EQ(d.w.ed.placing_k, 0);
    EXPECT_EQ(d.w.c.free_k_count, free_before);
    EXPECT_EQ(d.w.c.k.count(), count_before);
    EXPECT_EQ(d.w.doc.changed, 0);
    EXPECT_TRUE(component_buttons_enabled(d.w, true));
    EXPECT_EQ(Faults_Text(d.w), before);

    d.place(kLamp, 8, 8); // the last index still takes a one-contact component
    EXPECT_EQ(d.messages(), 1);
    d.toolbar(kTbFirstComponent);
    EXPECT_EQ(d.messages(), 2);
    EXPECT_EQ(d.w.ed.placing_k, 0);
    EXPECT_EQ(Faults_Text(d.w), "");
}

TEST(Placement, TheFullTableMessageFollowsTheLanguage) {
    EditorDriver d;
    CircuitBuilder b(d.w, Drawn::InTables);
    for (int i = 0; i < 100; ++i)
        b.component(kLamp, 5, 5, "H" + std::to_string(i));
    pChangeLang(d.w, 1);
    d.toolbar(kTbFirstComponent);
    // With a start position of 0, rfind can match only at the beginning, so this tests a prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(d.lastMessage().rfind("Başka bir eleman", 0), 0u);
}

// Places a component as a hand does: the pointer takes it from under its
// tool bar button to (left, top) in small steps, the image keeping under the
// pointer all the way, and clicks there.
int walk_in(EditorDriver& d, int type, int left, int top) {
    d.toolbar(kTbFirstComponent + type - 1);
    const int k = d.w.ed.placed_k;
    // Half a unit is added to aim at cell centres; on a whole number, a tiny rounding error could
    // pick the neighbouring cell.
    const float x0 = d.w.c.k[k].Left + 0.5f, y0 = d.w.c.k[k].Top + 0.5f;
    const float x1 = static_cast<float>(left) + 0.5f, y1 = static_cast<float>(top) + 0.5f;
    // The longer axis sets the count so that no step exceeds half a unit: 10 units give 10 / 0.5 +
    // 1 = 21 steps. The added 1 also keeps the divisor above zero when start and target coincide.
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / 0.5f) + 1;
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        d.move(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
    }
    d.click(x1, y1);
    return k;
}

// K1 at (10, 5) is wired from its right terminal along y 6 to the right
// rail; a lamp stands at (20, 12); the left rail runs down x 3.
TEST(Placement, ASetDownOverAComponentAWireOrARailIsRefused) {
    struct Case {
        const char* what;
        int type, left, top;
        bool refused;
    };
    // An image covers two by two units, with side terminals one unit below its top. At top 5 the
    // wire on y 6 cuts through it; at top 6 or 4 the wire only runs along an edge, which is
    // allowed unless a terminal lies there, as the jog button's lower ones do. At (22, 12) the
    // contactor's left terminal meets the lamp's right one at (22, 13); one row lower they miss
    // each other.
    const Case cases[] = {
        {"over K1", kContactor, 10, 5, true},
        {"half over K1", kContactor, 11, 6, true},
        {"beside the lamp, terminal on terminal", kContactor, 22, 12, true},
        {"across the wire", kContactor, 16, 5, true},
        {"the wire along the image's top edge", kContactor, 16, 6, false},
        {"the wire along the image's foot", kContactor, 16, 4, false},
        {"a jog button's lower terminals on the wire", kJogButton, 16, 4, true},
        {"a terminal on the left rail", kContactor, 3, 10, true},
        {"across the left rail", kContactor, 2, 10, true},
        {"a unit off the rail", kContactor, 4, 10, false},
        {"corner to corner with the lamp", kContactor, 22, 10, false},
        {"a row lower beside the lamp", kContactor, 22, 13, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        EditorDriver d;
        CircuitBuilder b(d.w);
        const int k1 = b.component(kContactor, 10, 5, "K1");
        b.wire(b.right(k1), {}, b.rightRail());
        b.component(kLamp, 20, 12, "H1");
        const int shown = d.messages();
        const int k = walk_in(d, t.type, t.left, t.top);
        EXPECT_EQ(d.w.ed.placing_k != 0, t.refused);
        EXPECT_EQ(d.messages(), shown + (t.refused ? 1 : 0));
        if (!t.refused) continue;
        EXPECT_EQ(d.lastMessage(), Editor_Text(EditorText::NoRoomToSetDown, 0));
        // It follows the pointer on and goes down on a free place.
        d.move(40.5f, 20.5f);
        d.click(40.5f, 20.5f);
        EXPECT_EQ(d.w.ed.placing_k, 0);
        EXPECT_EQ(d.w.c.k[k].Left, 40);
        EXPECT_EQ(Faults_Text(d.w), "");
    }
}

TEST(Placement, InRunModeNothingIsPlaced) {
    EditorDriver d;
    d.w.running = -1;
    // Calls the handler directly instead of pressing the tool bar, so the refusal cannot come from
    // a disabled button. A table without components still counts one entry, hence the 1.
    Button_Kontak(d.w, kContactor);
    EXPECT_EQ(d.w.c.k.count(), 1);
    EXPECT_EQ(d.w.ed.placing_k, 0);
}

} // namespace
} // namespace veltro::test
