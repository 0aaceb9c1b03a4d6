// View > Board Mode from what the screen shows: the drawing fills the view's
// height at whole pixels per unit, wires are twice as thick and names larger
// than without it, and a fingertip (8 mm) finds labels and terminals that the
// mouse's zones miss. The same tests run again at 200 % scaling.

#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <gtest/gtest.h>

#include "app/board_mode.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "app/view_zoom.h"
#include "editor/plane_view.h"
#include "editor/properties.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

bool Dark(QColor c) {
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}

class BoardMode : public ::testing::Test {
  protected:
    void SetUp() override {
        win.resize(1000, 700);
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        win.openPath(QStringLiteral(VELTRO_EXAMPLES "/jog-and-run.trv"));
        ASSERT_EQ(win.bench().c.k.count() > 0, true);
    }

    PlaneView* view() { return win.view(); }
    const Circuit& c() { return win.bench().c; }
    int named(const std::string& name) {
        for (int i = 1; i <= c().k_top(); ++i)
            if (c().k_in_use(i) && c().Label1.exists(i) && c().Label1[i].Caption == name) return i;
        return 0;
    }
    void setBoard(bool on) {
        if (win.boardMode()->on() != on) win.boardMode()->action()->trigger();
        QApplication::processEvents();
    }
    // The screen as it is, in device pixels.
    QImage shot() { return view()->grab().toImage(); }
    double dpr() { return view()->devicePixelRatioF(); }
    // Device pixels of the dark run across a horizontal wire at grid (x, y).
    int wireThickness(float x, float y) {
        const QImage img = shot();
        const QPointF at = view()->unitsToPixels(x, y) * dpr();
        const int col = static_cast<int>(at.x());
        int top = static_cast<int>(at.y()), bottom = top;
        while (top > 0 && Dark(img.pixelColor(col, top - 1)))
            --top;
        while (bottom + 1 < img.height() && Dark(img.pixelColor(col, bottom + 1)))
            ++bottom;
        return Dark(img.pixelColor(col, static_cast<int>(at.y()))) ? bottom - top + 1 : 0;
    }
    // Device pixel rows with ink from half a unit above a name label down to
    // its component's image.
    int labelInkRows(int k) {
        const QImage img = shot();
        const LabelCtl& l = c().Label1[k];
        const QPointF a = view()->unitsToPixels(l.Left, l.Top - 0.5f) * dpr();
        const QPointF b = view()->unitsToPixels(l.Left + l.Width, c().k[k].Top) * dpr();
        int first = -1, last = -1;
        for (int y = std::max(0, static_cast<int>(a.y())); y < std::min<int>(img.height(), b.y());
             ++y)
            for (int x = std::max(0, static_cast<int>(a.x()));
                 x < std::min<int>(img.width(), b.x()); ++x)
                if (Dark(img.pixelColor(x, y))) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return first < 0 ? 0 : last - first + 1;
    }

    QTemporaryDir settings;
    MainWindow win{settings.path()};
};

TEST_F(BoardMode, RunsAtTheScalingItIsGiven) {
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(dpr(), scale.isEmpty() ? 1.0 : scale.toDouble());
}

TEST_F(BoardMode, FillsTheHeightWithThickWiresAndLargeNames) {
    // Row 1's wire from the left rail to the stop button, and the stop's name.
    const int stop = named("S0");
    ASSERT_NE(stop, 0);
    const ImageCtl& s0 = c().k[stop];
    const float wire_x = s0.Left - 0.7f, wire_y = s0.Top + 1;
    setBoard(true);
    const double zoom = view()->zoom();
    const double ppu = view()->pxPerUnit();
    EXPECT_DOUBLE_EQ(ppu, std::round(ppu)) << "whole pixels per unit";
    const UnitRect r = Drawing_Bounds(c(), win.bench().motor.M_option);
    const double units = r.bottom + 1 - (std::floor(r.top) - 1);
    EXPECT_LE(units * ppu, view()->height());
    EXPECT_GT(units * (ppu + 1), view()->height()) << "a pixel more per unit would fit";
    const int board_wire = wireThickness(wire_x, wire_y);
    const int board_name = labelInkRows(stop);
    // The wire is as thick as four grid tenths; the name a good third of a unit's height.
    EXPECT_GE(board_wire, 2 * std::lround(ppu / 10) * dpr());
    EXPECT_GE(board_name, 0.6 * ppu * dpr());

    // Another lesson opened is fitted in its turn.
    win.openPath(QStringLiteral(VELTRO_EXAMPLES "/seal-in.trv"));
    view()->setZoom(0.5);
    win.openPath(QStringLiteral(VELTRO_EXAMPLES "/jog-and-run.trv"));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(view()->zoom(), zoom);

    setBoard(false);
    view()->setZoom(zoom);
    win.syncFromCore();
    const int wire = wireThickness(wire_x, wire_y);
    const int name = labelInkRows(stop);
    ASSERT_GT(wire, 0);
    ASSERT_GT(name, 0);
    EXPECT_GE(board_wire, 2 * wire - 1);
    EXPECT_GE(board_name, 1.2 * name);
}

// The name above a push-button and the terminal beside it are found by a
// press a few millimetres off, which the mouse's zones pass over.
TEST_F(BoardMode, AFingertipFindsNamesAndTerminalsTheMouseMisses) {
    const int start = named("S1");
    ASSERT_NE(start, 0);
    const int lamp = test::CircuitBuilder(win.bench()).component(kLamp, 40, 6, "H9");
    setBoard(true);
    view()->setZoom(1.0); // a zoom where a fingertip is wider than a name's box
    win.syncFromCore();
    const double tip = view()->fingertipPx();
    EXPECT_NEAR(tip, 8.0 * view()->logicalDpiY() / 25.4, 0.01);
    const double unit = view()->pxPerUnit();
    ASSERT_GT(tip, 1.5 * unit);

    struct Case {
        bool board;
        bool found;
    };
    for (const Case& k : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(k.board);
        setBoard(k.board);
        view()->setZoom(1.0);
        win.syncFromCore();
        EditorState& ed = win.bench().ed;
        const LabelCtl& name = c().Label1[start];
        // Just inside a fingertip above the name's centre.
        const QPointF centre =
            view()->unitsToPixels(name.Left + name.Width / 2, name.Top + name.Height / 2);
        const QPoint above = (centre - QPointF(0, tip / 2 - 2)).toPoint();
        ASSERT_LT(above.y(), view()->unitsToPixels(0, name.Top).y() - 1);
        QTest::mouseClick(view(), Qt::LeftButton, {}, above);
        EXPECT_EQ(ed.Text1.Visible, k.found) << "name box";
        Close_Property_Editors(win.bench());
        win.syncFromCore();

        // Left of and below a lamp's free left terminal, most of a fingertip's half out.
        const ImageCtl& img = c().k[lamp];
        const QPointF terminal = view()->unitsToPixels(img.Left, img.Top + 1);
        QTest::mouseMove(view(), (terminal + QPointF(-tip / 2 + 3, tip / 2 - 3)).toPoint());
        win.hoverTick();
        EXPECT_EQ(c().dot.Visible, k.found) << "terminal marker";
        if (c().dot.Visible) {
            // The marker sits on the terminal, not where the finger is.
            EXPECT_FLOAT_EQ(c().dot.Left + ed.hit_tol, img.Left);
            EXPECT_FLOAT_EQ(c().dot.Top + ed.hit_tol, img.Top + 1);
        }
        QTest::mouseMove(view(), view()->unitsToPixels(60, 40).toPoint());
        win.hoverTick();

        // Below and right of the rail handle, the end of the right rail.
        const LineCtl& rail = c().r[1];
        const QPointF handle = view()->unitsToPixels(rail.X1, rail.Y2);
        QTest::mouseMove(view(), (handle + QPointF(tip / 2 - 3, tip / 2 - 3)).toPoint());
        EXPECT_EQ(ed.plane_pointer == Pointer::SizeNWSE, k.found) << "rail handle";
        QTest::mouseMove(view(), view()->unitsToPixels(60, 40).toPoint());
    }
}

// In a run a fingertip just below a small push-button still presses it.
TEST_F(BoardMode, AFingertipPressesAPushButtonItOnlyTouches) {
    const int start = named("S1");
    ASSERT_NE(start, 0);
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(win.bench().running, -1);
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board);
        setBoard(board);
        view()->setZoom(1.0);
        win.syncFromCore();
        const double tip = 8.0 * view()->logicalDpiY() / 25.4;
        const ImageCtl& img = c().k[start];
        ASSERT_LT(img.Height * view()->pxPerUnit(), tip - 4)
            << "the image is smaller than a fingertip";
        const QPointF centre = view()->unitsToPixels(img.Left + 1, img.Top + 1);
        const QPoint below = (centre + QPointF(0, tip / 2 - 2)).toPoint();
        QTest::mousePress(view(), Qt::LeftButton, {}, below);
        EXPECT_EQ(c().k_info[static_cast<std::size_t>(start)].state, board ? -1 : 0);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, below);
        EXPECT_EQ(c().k_info[static_cast<std::size_t>(start)].state, 0);
    }
}

TEST_F(BoardMode, IsRememberedGivesLargeButtonsAndLeavesTheZoomAsItWas) {
    view()->setZoom(1.2);
    win.syncFromCore();
    setBoard(true);
    EXPECT_EQ(win.toolbar()->iconSize(), QSize(48, 48));
    EXPECT_GE(win.toolbar()->widgetForAction(win.toolbarAction(kTbNew))->height(), 48);
    EXPECT_TRUE(view()->look().board);
    {
        MainWindow second(settings.path());
        EXPECT_TRUE(second.boardMode()->on());
        EXPECT_TRUE(second.view()->look().board);
        EXPECT_EQ(second.toolbar()->iconSize(), QSize(48, 48));
    }
    setBoard(false);
    EXPECT_DOUBLE_EQ(view()->zoom(), 1.2);
    EXPECT_EQ(win.toolbar()->iconSize(), QSize(24, 24));
    EXPECT_FALSE(view()->look().board);
    EXPECT_EQ(win.bench().ed.fingertip, 0.f);
    MainWindow third(settings.path());
    EXPECT_FALSE(third.boardMode()->on());
}

} // namespace
} // namespace veltro
