// Undo on screen: a gesture made with the mouse becomes one step as soon as
// its release is done; Ctrl+Z and Ctrl+Y take it back and forth, and the
// Edit menu and the tool bar follow.

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/undo_commands.h"
#include "editor/plane_view.h"
#include "event_helpers.h"

namespace veltro {
namespace {

using test::Mouse;
using test::Wait;

TEST(UndoOnScreen, ARailDragIsOneStepForCtrlZAndCtrlY) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(900, 650);
    win.show();
    win.activateWindow();
    win.openPath(QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
    Workbench& w = win.bench();
    QMenu* edit = win.menuBar()->actions().at(1)->menu();
    QAction* undo = edit->actions().at(0);
    QAction* redo = edit->actions().at(1);
    EXPECT_FALSE(undo->isEnabled());
    const std::string opened = Snapshot_Text(w);

    PlaneView* view = win.view();
    const QPointF foot = view->unitsToPixels(w.c.r[1].X1, w.c.r[1].Y2);
    Mouse(view, QEvent::MouseButtonPress, foot);
    for (int i = 1; i <= 30; ++i)
        Mouse(view, QEvent::MouseMove, foot - QPointF(i * 2.0, i * 2.0));
    Mouse(view, QEvent::MouseButtonRelease, foot - QPointF(60, 60));
    Wait(20);
    const std::string dragged = Snapshot_Text(w);
    ASSERT_NE(dragged, opened);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(win.windowTitle().endsWith('*'));

    QTest::keyClick(&win, Qt::Key_Z, Qt::ControlModifier);
    Wait(20);
    EXPECT_EQ(Snapshot_Text(w), opened);
    EXPECT_FALSE(win.windowTitle().endsWith('*'));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());

    QTest::keyClick(&win, Qt::Key_Y, Qt::ControlModifier);
    Wait(20);
    EXPECT_EQ(Snapshot_Text(w), dragged);
    EXPECT_TRUE(win.windowTitle().endsWith('*'));
}

} // namespace
} // namespace veltro
