// Every editing gesture is one undo step: after it, undo gives back exactly
// the text before it and redo the text after it, and the tables stay sound
// both ways. Nothing is recorded half-way through a gesture.

#include <gtest/gtest.h>

#include <functional>

#include "app/undo_commands.h"
#include "gesture_helpers.h"
#include "wire_fixture.h"

namespace veltro::test {
namespace {

// A small drawing: K1 between the rails, a contact, a relay and a lamp.
struct Sketch : Hand {
    int coil = 0, contact = 0, relay = 0, lamp = 0;
    Sketch() {
        coil = d.place(kContactor, 14, 4);
        d.name(coil, "K1");
        contact = d.place(kOpenSwitch, 8, 4);
        relay = d.place(kTimeDelayRelay, 14, 8);
        d.name(relay, "T1");
        lamp = d.place(kLamp, 8, 12);
        Reset_History(d.w);
    }
    std::pair<float, float> colour_row(int n) const {
        const LabelCtl& r = d.w.ed.Color_panel.Label10[static_cast<std::size_t>(n)];
        return {r.Left + r.Width / 2, r.Top + r.Height / 2};
    }
};

TEST(UndoGestures, EachGestureUndoesAndRedoesExactly) {
    struct Gesture {
        const char* what;
        std::function<void(Sketch&)> act;
        std::function<void(Sketch&)> prepare = [](Sketch&) {};
    };
    const Gesture gestures[] = {
        {"a placed component",
         [](Sketch& s) {
             s.d.toolbar(kTbFirstComponent); // a contactor follows the cursor...
             EXPECT_FALSE(Record_Gesture_End(s.d.w)) << "nothing while it follows";
             s.d.move(21, 9);
             s.d.click(21.5f, 9.5f); // ...until the click sets it down
         }},
        {"a committed name", [](Sketch& s) { s.d.name(s.lamp, "H1"); }},
        {"a coil link", [](Sketch& s) { s.d.link(s.contact, 0); }},
        {"a relay time",
         [](Sketch& s) {
             s.d.clickValue(s.relay);
             s.d.type("7");
             s.d.enter();
         }},
        {"a lamp colour",
         [](Sketch& s) {
             s.d.click(9, 13, kMouseRight);
             auto [x, y] = s.colour_row(3);
             s.d.move(x, y);
             s.d.click(x, y);
         }},
        {"a finished wire",
         [](Sketch& s) {
             s.rest(Hand::leftOf(14, 4));
             s.d.press(Hand::leftOf(14, 4).x, 5);
             EXPECT_FALSE(Record_Gesture_End(s.d.w)) << "nothing while the wire is open";
             s.rest({10.15f, 5}, kMouseLeft);
             s.d.release(10.15f, 5);
         }},
        {"a Delete",
         [](Sketch& s) {
             Ctrl_Click_Component(s.d, s.coil);
             EXPECT_FALSE(Record_Gesture_End(s.d.w)) << "a mark alone changes no file text";
             Press_Delete(s.d);
         }},
        {"a component move",
         [](Sketch& s) {
             s.d.press(15, 5);
             for (int i = 1; i <= 8; ++i)
                 s.d.move(15 + 0.5f * static_cast<float>(i), 5, kMouseLeft);
             s.d.release(19, 5);
         }},
        {"a segment drag",
         [](Sketch& s) {
             Hover_At(s.d, 7, 5);
             s.d.press(7, 5);
             for (int i = 1; i <= 6; ++i)
                 s.d.move(7, 5 + 0.5f * static_cast<float>(i), kMouseLeft);
             s.d.release(7, 8);
         },
         [](Sketch& s) {
             s.stroke(Hand::leftOf(14, 4), {3.1f, 5});
         }}, // K1 to the left rail
        {"a rail resize",
         [](Sketch& s) {
             for (int i = 1; i <= 20; ++i)
                 s.d.move(30 - 0.25f * static_cast<float>(i), 30 - 0.4f * static_cast<float>(i),
                          kMouseLeft);
         }},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        Sketch s;
        g.prepare(s);
        Record_Gesture_End(s.d.w);
        const std::string before = Snapshot_Text(s.d.w);
        g.act(s);
        s.check();
        ASSERT_TRUE(Record_Gesture_End(s.d.w));
        const std::string after = Snapshot_Text(s.d.w);
        Edit_Undo(s.d.w);
        EXPECT_EQ(Snapshot_Text(s.d.w), before);
        s.check();
        Edit_Redo(s.d.w);
        EXPECT_EQ(Snapshot_Text(s.d.w), after);
        s.check();
        EXPECT_EQ(s.d.messages(), 0) << s.d.lastMessage();
    }
}

// A gesture that leaves the drawing as it was is no step, even where the
// tables now hold it at other indices, and the step undone stays ahead.
TEST(UndoGestures, AGestureThatChangesNothingShownIsNoStepAndKeepsRedo) {
    const struct {
        const char* what;
        void (*act)(Sketch&);
    } gestures[] = {
        {"a click with a jitter on a wired component",
         [](Sketch& s) {
             s.d.press(14.5f, 4.5f);
             s.d.move(14.55f, 4.6f, kMouseLeft);
             s.d.release(14.55f, 4.6f);
         }},
        {"a segment dragged away and back",
         [](Sketch& s) {
             Hover_At(s.d, 7, 5);
             s.d.press(7, 5);
             s.d.move(7, 6.5f, kMouseLeft);
             s.d.move(7, 5, kMouseLeft);
             s.d.release(7, 5);
         }},
        {"a component dragged away and back",
         [](Sketch& s) {
             s.d.press(14.5f, 4.5f);
             s.d.move(17.5f, 7.5f, kMouseLeft);
             s.d.move(14.5f, 4.5f, kMouseLeft);
             s.d.release(14.5f, 4.5f);
         }},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.what);
        Sketch s;
        s.stroke(Hand::leftOf(14, 4), {3.1f, 5}); // K1 to the left rail
        Record_Gesture_End(s.d.w);
        const std::vector<std::string> shapes = Wire_Shapes(s.d.w.c);
        s.d.name(s.lamp, "H1");
        ASSERT_TRUE(Record_Gesture_End(s.d.w));
        Edit_Undo(s.d.w);
        ASSERT_TRUE(s.d.w.history.can_redo());
        s.d.w.doc.changed = 0;

        g.act(s);
        s.check();
        ASSERT_EQ(Wire_Shapes(s.d.w.c), shapes) << "the drawing is as it was";
        EXPECT_FALSE(Record_Gesture_End(s.d.w));
        EXPECT_TRUE(s.d.w.history.can_redo());
        Edit_Redo(s.d.w);
        EXPECT_EQ(s.d.w.c.Label1[s.lamp].Caption, "H1");
        s.check();
    }
}

// While a button is held on the drawing a gesture is under way: Undo and
// Redo are off, and a shortcut reaching them changes nothing.
TEST(UndoGestures, UndoAndRedoWaitForTheButtonsRelease) {
    // A component's image and a segment.
    for (auto [x, y] : {std::pair{15.0f, 5.0f}, {7.0f, 5.0f}}) {
        SCOPED_TRACE(x);
        Sketch s;
        s.stroke(Hand::leftOf(14, 4), {3.1f, 5});
        s.d.name(s.lamp, "H1");
        Record_Gesture_End(s.d.w);
        s.d.name(s.coil, "K9");
        Record_Gesture_End(s.d.w);
        Edit_Undo(s.d.w);
        const Menus& m = s.d.w.ui.menus;
        Hover_At(s.d, x, y);
        s.d.press(x, y);
        s.d.move(x, y + 1.5f, kMouseLeft);
        Sync_Undo_Controls(s.d.w);
        EXPECT_FALSE(m.mnuEditUndo.Enabled || s.d.w.ui.tbUndo.Enabled);
        EXPECT_FALSE(m.mnuEditRedo.Enabled || s.d.w.ui.tbRedo.Enabled);
        const std::string dragged = Snapshot_Text(s.d.w);
        Edit_Undo(s.d.w);
        Edit_Redo(s.d.w);
        EXPECT_EQ(Snapshot_Text(s.d.w), dragged);
        s.d.release(x, y + 1.5f);
        Sync_Undo_Controls(s.d.w);
        EXPECT_TRUE(m.mnuEditUndo.Enabled && m.mnuEditRedo.Enabled) << "nothing recorded yet";
        ASSERT_TRUE(Record_Gesture_End(s.d.w));
        s.check();
    }
}

// After an undo nothing refers to what the step removed: the hover, the
// editor boxes and the colour panel start idle.
TEST(UndoGestures, AnUndoLeavesNoHoverOrOpenBox) {
    Sketch s;
    s.d.name(s.lamp, "H1");
    Record_Gesture_End(s.d.w);
    s.d.clickName(s.coil);
    s.rest({15, 5});
    Edit_Undo(s.d.w);
    EXPECT_FALSE(s.d.w.ed.Text1.Visible);
    EXPECT_EQ(s.d.w.ed.hot_k + s.d.w.ed.hot_line + s.d.w.ed.hot_nd, 0);
    s.check();
}

} // namespace
} // namespace veltro::test
