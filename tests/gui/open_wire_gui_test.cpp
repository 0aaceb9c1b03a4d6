// Wiring with real mouse and key events: what shows at the pointer's move,
// a release on a component's stub, and the open wire the status line and
// Run speak of.

#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/language.h"
#include "app/status_text.h"
#include "app/undo_commands.h"
#include "editor/editor_texts.h"
#include "event_helpers.h"
#include "modal_closer.h"
#include "shown_window.h"

namespace veltro {
namespace {

class OpenWire : public test::ShownWindow {
  protected:
    int place(int type, int left, int top) {
        QTest::mouseClick(
            win.toolbar()->widgetForAction(win.toolbarAction(kTbFirstComponent + type - 1)),
            Qt::LeftButton);
        const int kk = win.bench().ed.placed_k;
        const QPoint at = px(static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f);
        QTest::mouseMove(win.view(), at);
        QTest::mouseClick(win.view(), Qt::LeftButton, {}, at);
        return kk;
    }
    // One stroke with no rest anywhere: the pointer jumps to the press point,
    // presses, jumps to the release point and lets go.
    void stroke(float x1, float y1, float x2, float y2) {
        QTest::mouseMove(win.view(), px(x1, y1));
        test::Mouse(win.view(), QEvent::MouseButtonPress, px(x1, y1));
        test::Mouse(win.view(), QEvent::MouseMove, px(x2, y2));
        test::Mouse(win.view(), QEvent::MouseButtonRelease, px(x2, y2));
    }
    QString status() const { return win.statusLine()->text(); }
    Workbench& w = win.bench();
};

TEST_F(OpenWire, AWireJumpedOntoAStubEndsThereAndLeavesNoStatus) {
    const int k1 = place(kContactor, 10, 5);
    const int k2 = place(kContactor, 20, 5);
    QTest::mouseMove(win.view(), px(40, 40));
    QTest::mouseMove(win.view(), px(12.15f, 6));
    EXPECT_TRUE(w.c.dot.Visible) << "the marker shows at the move";
    stroke(12.15f, 6, 20.3f, 6.1f); // released on K2's left stub
    EXPECT_EQ(w.ed.drawing, 0);
    const int q = w.c.k_rec(k1).slot3.index;
    EXPECT_TRUE(w.c.k_rec(k2).slot1.is(q, kKindSegment));
    EXPECT_EQ(status(), "");
}

TEST_F(OpenWire, TheStatusLineAndRunSayAWireIsOpenUntilEscRemovesIt) {
    place(kContactor, 10, 5);
    const std::string before = Snapshot_Text(w);
    stroke(12.15f, 6, 18, 14);
    ASSERT_NE(w.ed.drawing, 0);
    EXPECT_EQ(status().toStdString(), Editor_Text(EditorText::WireOpen, 0));

    test::ModalCloser closer;
    win.toolbarAction(kTbRun)->trigger();
    QTest::qWait(50);
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_EQ(closer.texts[0].toStdString(), Editor_Text(EditorText::RunWithOpenWire, 0));
    EXPECT_EQ(w.running, 0);

    pChangeLang(w, 1);
    win.syncFromCore();
    EXPECT_EQ(status().toStdString(), Editor_Text(EditorText::WireOpen, 1));
    // The next press goes on with the wire; while it is held the wire is
    // being drawn, not left.
    test::Mouse(win.view(), QEvent::MouseButtonPress, px(18, 14));
    EXPECT_EQ(status(), "");
    test::Mouse(win.view(), QEvent::MouseButtonRelease, px(24, 16));
    EXPECT_NE(status(), "");

    QTest::keyClick(win.view(), Qt::Key_Escape);
    EXPECT_EQ(w.ed.drawing, 0);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(Snapshot_Text(w), before);
}

} // namespace
} // namespace veltro
