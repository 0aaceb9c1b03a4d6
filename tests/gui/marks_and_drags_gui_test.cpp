// Marking, deleting and dragging with real mouse and key events on the view.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "editor/plane_view.h"
#include "event_helpers.h"
#include "shown_window.h"
#include "support/table_check.h"

namespace veltro {
namespace {

// The helpers take places in drawing units. place and wire build a circuit by mouse as a user
// would; shot and darkest read back what was painted.
class MarksAndDrags : public test::ShownWindow {
  protected:
    // Clicks the toolbar button, then drops the component half a unit inside its top left corner:
    // place(kContactor, 12, 6) aims at (12.5, 6.5). Types count from 1, hence the - 1. Returns the
    // component's number.
    int place(int type, int left, int top) {
        const int position = kTbFirstComponent + type - 1;
        QTest::mouseClick(win.toolbar()->widgetForAction(win.toolbarAction(position)),
                          Qt::LeftButton);
        const int kk = win.bench().ed.placed_k;
        const QPoint at = px(static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f);
        // Coming from 3 pixels aside makes the next move a real change of position.
        QTest::mouseMove(win.view(), at + QPoint(3, 0));
        QTest::mouseMove(win.view(), at);
        QTest::mouseClick(win.view(), Qt::LeftButton, {}, at);
        return kk;
    }
    // Keeps the fractions of a pixel that QTest's QPoint would lose. held is the left button's
    // state after the event, so a release passes false.
    void mouse(QEvent::Type type, float x, float y, bool held) {
        const QPointF at = win.view()->unitsToPixels(x, y);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, win.view()->mapToGlobal(at), button,
                      held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(win.view(), &e);
    }
    // The pointer rests at (x, y) until the hover tick has found what is there.
    void rest(float x, float y, bool held = false) {
        mouse(QEvent::MouseMove, x, y, held);
        win.hoverTick();
        win.hoverTick();
        mouse(QEvent::MouseMove, x, y, held);
    }
    // A wire drawn with the mouse: a press just beside a terminal, a drag
    // and a release on its target.
    void wire(float x1, float y1, float x2, float y2) {
        rest(x1, y1);
        mouse(QEvent::MouseButtonPress, x1, y1, true);
        rest(x2, y2, true);
        mouse(QEvent::MouseButtonRelease, x2, y2, false);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(win.bench().ed.drawing, 0) << "the wire is finished";
    }
    QImage shot() { return win.view()->grab().toImage(); }
    // The painted colour nearest to black within a pixel of (x, y).
    QColor darkest(const QImage& img, float x, float y) {
        const QPoint p = px(x, y);
        // White is the start, so blank paper gives white. Lightness is 0 for black, 127 for red
        // and 255 for white, so a red answer also means no black within a pixel.
        QColor best(255, 255, 255);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = img.pixelColor(p + QPoint(dx, dy));
                if (c.lightness() < best.lightness()) best = c;
            }
        return best;
    }
    void hold() {
        if (qEnvironmentVariableIsSet("VELTRO_TEST_HOLD_MS"))
            QTest::qWait(qEnvironmentVariableIntValue("VELTRO_TEST_HOLD_MS"));
    }
};

TEST_F(MarksAndDrags, CtrlClickAComponentAndAWireThenDeleteLeavesTheDrawingAsBefore) {
    Workbench& w = win.bench();
    const int k2 = place(kContactor, 16, 12);
    win.syncFromCore();
    // Taken with K2 alone; deleting K1 and the three wires must bring back this very image.
    const QImage before = shot();
    const std::vector<std::string> coils = w.ed.Combo1.items;

    const int k1 = place(kContactor, 10, 5);
    // A contactor at (10, 5) has its terminals at x 10 and 12, height 6; the presses land 0.15
    // beside them. x 3.1 and 30.1 are next to the rails.
    wire(9.85f, 6, 3.1f, 6);
    wire(12.15f, 6, 30.1f, 6);
    wire(18.15f, 13, 30.1f, 13);
    const int k2_wire = w.c.k_rec(k2).slot3.index;
    ASSERT_NE(k2_wire, 0);
    // Without this, equal images after the deletion could mean that nothing had been drawn.
    ASSERT_NE(shot(), before);

    QTest::mouseClick(win.view(), Qt::LeftButton, Qt::ControlModifier, px(11, 6));
    rest(25, 13);
    QTest::mouseClick(win.view(), Qt::LeftButton, Qt::ControlModifier, px(25, 13));
    EXPECT_TRUE(win.toolbarAction(kTbDelete)->isEnabled());
    const QImage marked = shot();
    EXPECT_EQ(darkest(marked, 25, 13), QColor(255, 0, 0)) << "the marked wire is red";
    // (6, 6) is on K1's left wire, which was not clicked: marking a component marks its wires.
    EXPECT_EQ(darkest(marked, 6, 6), QColor(255, 0, 0)) << "and so are the component's";
    hold();

    QTest::keyClick(win.view(), Qt::Key_Delete);
    EXPECT_FALSE(win.toolbarAction(kTbDelete)->isEnabled());
    EXPECT_EQ(shot(), before);
    EXPECT_FALSE(w.c.k_in_use(k1));
    EXPECT_EQ(w.c.k_rec(k2).slot3, EndRef{});
    // Line numbers start at 1. K1's two wires go with it; K2 loses its marked wire but stays
    // itself.
    for (int s = 1; s <= w.c.line_top(); ++s)
        EXPECT_FALSE(w.c.line_in_use(s)) << s;
    EXPECT_EQ(w.c.r0_lines, decltype(w.c.r0_lines){});
    EXPECT_EQ(w.c.r1_lines, decltype(w.c.r1_lines){});
    EXPECT_EQ(w.ed.Combo1.items, coils);
    // What went is free again, the last freed first.
    EXPECT_EQ(place(kLamp, 20, 20), k1);
    EXPECT_EQ(w.c.Load_Line(), k2_wire);
}

TEST_F(MarksAndDrags, ADraggedComponentsWiresFollowIt) {
    Workbench& w = win.bench();
    const int k = place(kContactor, 12, 6);
    wire(11.85f, 7, 3.1f, 7);
    wire(14.15f, 7, 30.1f, 7);
    ASSERT_EQ(darkest(shot(), 8, 7).lightness(), 0);

    using test::Mouse;
    // Grabbed at (12.5, 6.5) and let go at (14.5, 10.5), 2 right and 4 down: the corner goes from
    // (12, 6) to (14, 10), the wires from height 7 to 11.
    Mouse(win.view(), QEvent::MouseButtonPress, px(12.5f, 6.5f));
    Mouse(win.view(), QEvent::MouseMove, px(12.5f, 8.5f));
    Mouse(win.view(), QEvent::MouseMove, px(14.5f, 10.5f));
    hold();
    Mouse(win.view(), QEvent::MouseButtonRelease, px(14.5f, 10.5f));
    EXPECT_EQ(w.c.k[k].Left, 14);
    EXPECT_EQ(w.c.k[k].Top, 10);
    const QImage after = shot();
    EXPECT_EQ(darkest(after, 8, 11).lightness(), 0) << "the left wire at the new height";
    EXPECT_EQ(darkest(after, 24, 11).lightness(), 0) << "the right wire at the new height";
    // The left wire now steps between heights 7 and 11 beside the rail; 9 is halfway.
    EXPECT_EQ(darkest(after, 3.3f, 9).lightness(), 0) << "its jog near the left rail";
    EXPECT_GT(darkest(after, 8, 7).lightness(), 200) << "nothing left at the old height";
    EXPECT_EQ(w.doc.changed, -1);
    hold();
}

// A component taken from the tool bar may be pressed and dragged to its
// place. Those moves carry only the component: what the pointer passes or
// was on before the tool bar click (the rails' foot, an open wire's elbow, a
// hot segment) stays where it is.
TEST_F(MarksAndDrags, PlacingByPressAndDragMovesOnlyTheComponent) {
    Workbench& w = win.bench();
    const int k1 = place(kContactor, 10, 5);
    wire(9.85f, 6, 3.1f, 6);
    rest(6, 6); // the wire to the left rail is hot
    ASSERT_NE(w.ed.hot_line, 0);
    // An open wire from K1's right terminal, its elbow at (16, 9).
    rest(12.15f, 6);
    mouse(QEvent::MouseButtonPress, 12.15f, 6, true);
    rest(16, 9, true);
    mouse(QEvent::MouseButtonRelease, 16, 9, false);
    ASSERT_EQ(w.ed.drawing, -1);
    const int elbow = w.ed.next_line;
    std::vector<LineCtl> lines;
    for (int s = 1; s <= w.c.line_top(); ++s)
        lines.push_back(w.c.l[s]);
    const LineCtl rail = w.c.r[1];

    QTest::mouseClick(win.toolbar()->widgetForAction(win.toolbarAction(kTbFirstComponent + 9)),
                      Qt::LeftButton);
    const int lamp = w.ed.placed_k;
    const ImageCtl& img = w.c.k[lamp];
    mouse(QEvent::MouseButtonPress, img.Left + 1, img.Top + 1, true);
    for (auto [x, y] : {std::pair{6.0f, 6.0f}, {16.0f, 9.2f}, {29.6f, 29.6f}, {20.5f, 15.5f}})
        mouse(QEvent::MouseMove, x, y, true);
    mouse(QEvent::MouseButtonRelease, 20.5f, 15.5f, false);
    ASSERT_EQ(w.ed.placing_k, 0) << "the release over it sets it down";
    EXPECT_EQ(img.Left, 20);
    EXPECT_EQ(img.Top, 15);
    EXPECT_EQ(w.c.r[1].X1, rail.X1);
    EXPECT_EQ(w.c.r[1].Y2, rail.Y2);
    for (int s = 1; s <= w.c.line_top(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(w.c.l[s].X1, lines[static_cast<std::size_t>(s - 1)].X1);
        EXPECT_EQ(w.c.l[s].Y1, lines[static_cast<std::size_t>(s - 1)].Y1);
        EXPECT_EQ(w.c.l[s].X2, lines[static_cast<std::size_t>(s - 1)].X2);
        EXPECT_EQ(w.c.l[s].Y2, lines[static_cast<std::size_t>(s - 1)].Y2);
    }
    EXPECT_EQ(w.c.l[elbow].X2, 16);
    EXPECT_EQ(w.c.l[elbow].Y2, 9);
    // The open wire goes on from its elbow and ends on the right rail.
    mouse(QEvent::MouseButtonPress, 16, 9, true);
    rest(30.1f, 9, true);
    mouse(QEvent::MouseButtonRelease, 30.1f, 9, false);
    EXPECT_EQ(w.ed.drawing, 0);
    EXPECT_EQ(test::Faults_Text(w), "");
    EXPECT_TRUE(w.c.k_in_use(k1));
}

// A label takes clicks only: a drag that begins on a relay's time (over a
// wire) moves no wire, since its release goes to the label.
TEST_F(MarksAndDrags, ADragFromALabelMovesNoWire) {
    Workbench& w = win.bench();
    const int relay = place(kTimeDelayRelay, 12, 6);
    wire(11.85f, 7, 3.1f, 7);
    const int k = place(kContactor, 20, 8);
    wire(19.85f, 9, 3.1f, 9); // under the relay's time, from 8 to 9.7
    const LabelCtl& time = w.c.label2[relay];
    ASSERT_TRUE(time.Visible);
    std::vector<LineCtl> lines;
    for (int s = 1; s <= w.c.line_top(); ++s)
        lines.push_back(w.c.l[s]);
    rest(13, 9.2f);
    ASSERT_NE(w.ed.hot_line, 0);
    mouse(QEvent::MouseButtonPress, 13, 9.2f, true);
    mouse(QEvent::MouseMove, 13, 10, true);
    mouse(QEvent::MouseMove, 13, 11.2f, true);
    mouse(QEvent::MouseButtonRelease, 13, 11.2f, false);
    EXPECT_EQ(w.ed.line_drag, 0);
    ASSERT_EQ(w.c.line_top(), static_cast<int>(lines.size()));
    for (int s = 1; s <= w.c.line_top(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(w.c.l[s].Y1, lines[static_cast<std::size_t>(s - 1)].Y1);
        EXPECT_EQ(w.c.l[s].Y2, lines[static_cast<std::size_t>(s - 1)].Y2);
    }
    EXPECT_EQ(test::Faults_Text(w), "");
    EXPECT_TRUE(w.c.k_in_use(k));
}

} // namespace
} // namespace veltro
