// Fingers on the drawing: a finger on a push-button holds it until lifted, a
// long hold latches it as the right button does, two fingers hold two
// buttons; off the buttons a tap places, a drag wires, and two fingers pan
// and pinch.

#include <QAction>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/document_commands.h"
#include "app/main_window.h"
#include "editor/plane_view.h"
#include "editor/terminals.h"

namespace veltro {
namespace {

QPointingDevice* Screen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

struct Touch : ::testing::Test {
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Workbench& w = win.bench();

    void SetUp() override {
        win.resize(1000, 650);
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    }
    void open(const char* lesson) {
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/" + lesson));
        win.syncFromCore();
    }
    PlaneView* view() { return win.view(); }
    QPoint px(float x, float y) { return view()->unitsToPixels(x, y).toPoint(); }
    int named(const std::string& name, int type) {
        for (int i = 1; i <= w.c.k_top(); ++i)
            if (w.c.k_in_use(i) && w.c.k[i].Visible && w.c.Label1[i].Caption == name &&
                w.c.k_info[static_cast<std::size_t>(i)].k_type == type)
                return i;
        ADD_FAILURE() << "no " << name;
        return 0;
    }
    int state(const std::string& name, int type) {
        const int k = named(name, type);
        return k ? w.c.k_info[static_cast<std::size_t>(k)].state : 99;
    }
    QPoint on(const std::string& name, int type) {
        const ImageCtl& img = w.c.k[named(name, type)];
        return px(img.Left + 1, img.Top + 1);
    }
    // Each event names every finger on the screen; `held` rest where they are.
    void press(int id, QPoint at, std::initializer_list<int> held = {}) {
        QTest::QTouchEventWidgetSequence s = QTest::touchEvent(view(), Screen());
        for (int h : held)
            s.stationary(h);
        s.press(id, at, view());
    }
    void move(int id, QPoint at) { QTest::touchEvent(view(), Screen()).move(id, at, view()); }
    void release(int id, QPoint at, std::initializer_list<int> held = {}) {
        QTest::QTouchEventWidgetSequence s = QTest::touchEvent(view(), Screen());
        for (int h : held)
            s.stationary(h);
        s.release(id, at, view());
    }
    void tap(QPoint at) {
        press(0, at);
        release(0, at);
    }
    void run() {
        win.toolbarAction(kTbRun)->trigger();
        ASSERT_EQ(w.running, -1);
    }
};

TEST_F(Touch, AFingerHoldsAPushButtonUntilLiftedAndALongHoldLatchesIt) {
    open("jog-and-run.trv");
    run();
    press(0, on("S1", kStartButton));
    EXPECT_EQ(state("S1", kStartButton), -1) << "held while the finger is down";
    EXPECT_EQ(state("K1", kContactor), -1);
    QTest::qWait(200);
    EXPECT_EQ(state("S1", kStartButton), -1) << "a short hold is still a hold";
    release(0, on("S1", kStartButton));
    EXPECT_EQ(state("S1", kStartButton), 0);
    EXPECT_EQ(state("K1", kContactor), -1) << "K1 seals itself in";
    tap(on("S0", kStopButton));
    EXPECT_EQ(state("S0", kStopButton), 0);
    EXPECT_EQ(state("K1", kContactor), 0) << "a tap on stop drops K1";

    // A long hold: the button stays operated after the lift, until a tap.
    press(0, on("S0", kStopButton));
    QTest::qWait(800);
    release(0, on("S0", kStopButton));
    EXPECT_EQ(state("S0", kStopButton), -1) << "latched";
    tap(on("S1", kStartButton));
    EXPECT_EQ(state("K1", kContactor), 0) << "the latched stop keeps K1 off";
    tap(on("S0", kStopButton));
    EXPECT_EQ(state("S0", kStopButton), 0) << "a tap lets the latched button go";
    // A long hold on a latched button lets it go at the lift, as a left click does.
    press(0, on("S1", kStartButton));
    QTest::qWait(800);
    release(0, on("S1", kStartButton));
    EXPECT_EQ(state("S1", kStartButton), -1);
    press(0, on("S1", kStartButton));
    QTest::qWait(800);
    EXPECT_EQ(state("S1", kStartButton), -1);
    release(0, on("S1", kStartButton));
    EXPECT_EQ(state("S1", kStartButton), 0);
}

// A contactor latches by a long hold as the buttons do, also while its own
// coil holds it in: only the hand's latch counts as operated. A latched stop
// button takes the coil's supply but not the hand's latch; a tap lets the
// contactor go.
TEST_F(Touch, ALongHoldLatchesAContactorByHandUntilATap) {
    open("jog-and-run.trv");
    run();
    const auto hold_long = [&](const QPoint at) {
        press(0, at);
        QTest::qWait(800);
        release(0, at);
        QTest::qWait(300); // the run's cycles go on
    };
    for (const bool sealed : {false, true}) {
        SCOPED_TRACE(sealed ? "sealed in by its coil first" : "at rest");
        if (sealed) tap(on("S1", kStartButton));
        EXPECT_EQ(state("K1", kContactor), sealed ? -1 : 0);
        hold_long(on("K1", kContactor));
        hold_long(on("S0", kStopButton));
        ASSERT_EQ(state("S0", kStopButton), -1) << "the stop latched";
        EXPECT_EQ(state("K1", kContactor), -1) << "the hand's latch outlasts the stop";
        tap(on("K1", kContactor));
        QTest::qWait(300);
        EXPECT_EQ(state("K1", kContactor), 0) << "a tap lets it go";
        tap(on("S0", kStopButton));
        EXPECT_EQ(state("S0", kStopButton), 0);
    }
}

// The jog button while the start button is held, and each lift lets go of
// its own button only.
TEST_F(Touch, TwoFingersHoldTwoButtons) {
    open("jog-and-run.trv");
    run();
    const int jog = named("S2", kJogButton);
    ASSERT_NE(jog, 0);
    press(0, on("S2", kJogButton));
    EXPECT_EQ(state("S2", kJogButton), -1);
    EXPECT_EQ(state("K1", kContactor), -1) << "the jog runs K1";
    press(1, on("S1", kStartButton), {0});
    EXPECT_EQ(state("S1", kStartButton), -1);
    EXPECT_EQ(state("S2", kJogButton), -1) << "the first finger still holds the jog";
    release(1, on("S1", kStartButton), {0});
    EXPECT_EQ(state("S1", kStartButton), 0);
    EXPECT_EQ(state("S2", kJogButton), -1);
    EXPECT_EQ(state("K1", kContactor), -1);
    release(0, on("S2", kJogButton));
    EXPECT_EQ(state("S2", kJogButton), 0);
    EXPECT_EQ(state("K1", kContactor), 0) << "a jog does not seal in";
}

TEST_F(Touch, ATapPlacesAComponentAndADragWiresIt) {
    ASSERT_GT(w.c.r[1].X1, 20) << "room between the rails";
    auto place = [&](float x, float y) {
        win.toolbarAction(static_cast<int>(kTbFirstComponent) + static_cast<int>(kLamp) - 1)
            ->trigger();
        const int k = w.ed.placed_k;
        tap(px(x, y));
        EXPECT_EQ(w.ed.placing_k, 0) << "set down";
        return k;
    };
    const int a = place(8.5f, 10.5f), b = place(16.5f, 10.5f);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, a);
    const ImageCtl& ka = w.c.k[a];
    const ImageCtl& kb = w.c.k[b];
    EXPECT_NEAR(ka.Left + 1, 8.5, 1.01);
    EXPECT_NEAR(kb.Left + 1, 16.5, 1.01);
    ASSERT_EQ(ka.Top, kb.Top);

    // From a's right terminal to b's left one, in small steps.
    const float y = ka.Top + 1, from = ka.Left + 2.2f, to = kb.Left - 0.2f;
    press(0, px(from, y));
    for (float x = from + 0.5f; x < to; x += 0.5f)
        move(0, px(x, y));
    move(0, px(to, y));
    release(0, px(to, y));
    EXPECT_EQ(w.ed.drawing, 0) << "the wire ended on the terminal";
    EXPECT_FALSE(Terminal_Free(w.c, a, 3));
    EXPECT_FALSE(Terminal_Free(w.c, b, 1));

    // A still hold on a lamp is the right button: its colours open; a short
    // tap opens nothing.
    const QPoint lamp = px(kb.Left + 1, kb.Top + 1);
    const float left = kb.Left;
    tap(lamp);
    EXPECT_FALSE(w.ed.Color_panel.Visible);
    press(0, lamp);
    QTest::qWait(800);
    EXPECT_TRUE(w.ed.Color_panel.Visible) << "before the lift";
    release(0, lamp);
    EXPECT_TRUE(w.ed.Color_panel.Visible);
    EXPECT_EQ(w.c.k[b].Left, left) << "nothing moved";
}

TEST_F(Touch, TwoFingersOffTheButtonsPanAndPinch) {
    view()->setZoom(2.0);
    win.syncFromCore();
    HScroll1_Change(w, 10);
    VScroll1_Change(w, 10);
    win.syncFromCore();
    ASSERT_EQ(w.ui.HScroll1.Value, 10);
    ASSERT_EQ(w.ui.VScroll1.Value, 10);
    const QPoint a(300, 300), b(400, 300);
    QTest::touchEvent(view(), Screen()).press(0, a, view()).press(1, b, view());
    const QPoint step(100, 60); // five units right, three down at 20 px a unit
    QTest::touchEvent(view(), Screen()).move(0, a + step, view()).move(1, b + step, view());
    EXPECT_EQ(w.ui.HScroll1.Value, 5) << "the drawing follows the fingers";
    EXPECT_EQ(w.ui.VScroll1.Value, 7);
    EXPECT_DOUBLE_EQ(view()->zoom(), 2.0);
    // Spread to twice the distance: twice the zoom, about the point between
    // the fingers.
    const QPoint mid = (a + b) / 2 + step;
    const QPointF under = view()->pixelsToUnits(mid);
    QTest::touchEvent(view(), Screen())
        .move(0, a + step - QPoint(50, 0), view())
        .move(1, b + step + QPoint(50, 0), view());
    EXPECT_DOUBLE_EQ(view()->zoom(), 4.0);
    const QPointF now = view()->pixelsToUnits(mid);
    EXPECT_NEAR(now.x(), under.x(), 0.5);
    EXPECT_NEAR(now.y(), under.y(), 0.5);
    QTest::touchEvent(view(), Screen()).release(0, a, view()).release(1, b, view());
    EXPECT_EQ(w.ed.drawing, 0);
    EXPECT_EQ(w.ed.placing_k, 0);
    EXPECT_FALSE(w.ed.frame.on) << "no frame was dragged out";
}

} // namespace
} // namespace veltro
