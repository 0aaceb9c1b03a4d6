// Marking, deleting and dragging with real mouse and key events on the view.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "editor/plane_view.h"
#include "event_helpers.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

class MarksAndDrags : public ::testing::Test {
  protected:
    void SetUp() override {
        win.resize(900, 650);
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        win.activateWindow();
        QApplication::setActiveWindow(&win);
        (void)QTest::qWaitForWindowActive(&win, 2000);
    }
    QPoint px(float x, float y) const { return win.view()->unitsToPixels(x, y).toPoint(); }
    int place(int type, int left, int top) {
        const int position = kTbFirstComponent + type - 1;
        QTest::mouseClick(win.toolbar()->widgetForAction(win.toolbarAction(position)),
                          Qt::LeftButton);
        const int kk = win.bench().ed.placed_k;
        const QPoint at = px(static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f);
        QTest::mouseMove(win.view(), at + QPoint(3, 0));
        QTest::mouseMove(win.view(), at);
        QTest::mouseClick(win.view(), Qt::LeftButton, {}, at);
        return kk;
    }
    // The pointer rests at (x, y) until the hover tick has found what is there.
    void rest(float x, float y) {
        QTest::mouseMove(win.view(), px(x, y));
        win.hoverTick();
        win.hoverTick();
    }
    QImage shot() { return win.view()->grab().toImage(); }
    // The painted colour nearest to black within a pixel of (x, y).
    QColor darkest(const QImage& img, float x, float y) {
        const QPoint p = px(x, y);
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

    QTemporaryDir settings;
    MainWindow win{settings.path()};
};

TEST_F(MarksAndDrags, CtrlClickAComponentAndAWireThenDeleteLeavesTheDrawingAsBefore) {
    Workbench& w = win.bench();
    test::CircuitBuilder b(w);
    const int k2 = place(kContactor, 16, 12);
    win.syncFromCore();
    const QImage before = shot();
    const std::vector<std::string> coils = w.ed.Combo1.items;

    const int k1 = place(kContactor, 10, 5);
    b.connect(b.left(k1), b.leftRail());
    b.connect(b.right(k1), b.rightRail());
    const auto k2_wire = b.connect(b.right(k2), b.rightRail());
    win.syncFromCore();
    ASSERT_NE(shot(), before);

    QTest::mouseClick(win.view(), Qt::LeftButton, Qt::ControlModifier, px(11, 6));
    rest(25, 13);
    QTest::mouseClick(win.view(), Qt::LeftButton, Qt::ControlModifier, px(25, 13));
    EXPECT_TRUE(win.toolbarAction(kTbDelete)->isEnabled());
    const QImage marked = shot();
    EXPECT_EQ(darkest(marked, 25, 13), QColor(255, 0, 0)) << "the marked wire is red";
    EXPECT_EQ(darkest(marked, 6, 6), QColor(255, 0, 0)) << "and so are the component's";
    hold();

    QTest::keyClick(win.view(), Qt::Key_Delete);
    EXPECT_FALSE(win.toolbarAction(kTbDelete)->isEnabled());
    EXPECT_EQ(shot(), before);
    EXPECT_FALSE(w.c.k_in_use(k1));
    EXPECT_EQ(w.c.k_rec(k2).slot3, EndRef{});
    for (int s = 1; s <= w.c.line_top(); ++s)
        EXPECT_FALSE(w.c.line_in_use(s)) << s;
    EXPECT_EQ(w.c.r0_lines, decltype(w.c.r0_lines){});
    EXPECT_EQ(w.c.r1_lines, decltype(w.c.r1_lines){});
    EXPECT_EQ(w.ed.Combo1.items, coils);
    // What went is free again, the last freed first.
    EXPECT_EQ(place(kLamp, 20, 20), k1);
    EXPECT_EQ(w.c.Load_Line(), k2_wire.front());
}

TEST_F(MarksAndDrags, ADraggedComponentsWiresFollowIt) {
    Workbench& w = win.bench();
    test::CircuitBuilder b(w);
    const int k = place(kContactor, 12, 6);
    b.connect(b.left(k), b.leftRail());
    b.connect(b.right(k), b.rightRail());
    win.syncFromCore();
    ASSERT_EQ(darkest(shot(), 8, 7).lightness(), 0);

    using test::Mouse;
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
    EXPECT_EQ(darkest(after, 3.3f, 9).lightness(), 0) << "its jog near the left rail";
    EXPECT_GT(darkest(after, 8, 7).lightness(), 200) << "nothing left at the old height";
    EXPECT_EQ(w.doc.changed, -1);
    hold();
}

} // namespace
} // namespace veltro
