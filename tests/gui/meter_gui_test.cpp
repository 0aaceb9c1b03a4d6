// The meter on screen: taken up in a run, its probes clicked on two points
// of the seal-in and the reading shown in its display; while it is out a
// click on a push-button presses nothing, once it is put away it does.

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/meter_controls.h"
#include "editor/plane_view.h"
#include "editor/terminals.h"
#include "event_helpers.h"

namespace veltro {
namespace {

using test::Mouse;

constexpr int kS1 = 2, kCoil = 3;

struct MeterOnScreen : ::testing::Test {
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Workbench& w = win.bench();
    MeterControls* meter = win.meterControls();

    void open(int lang) {
        win.resize(1000, 650);
        pChangeLang(w, lang);
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
        win.syncFromCore();
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    }
    void click(QPointF at) {
        Mouse(win.view(), QEvent::MouseButtonPress, at);
        Mouse(win.view(), QEvent::MouseButtonRelease, at);
    }
    QPointF terminal(int k, bool right) {
        float x = 0, y = 0;
        EXPECT_TRUE(terminal_xy(w.c, k, right, x, y));
        return win.view()->unitsToPixels(x, y);
    }
    QPointF right_rail() {
        const LineCtl& r = w.c.r[1];
        return win.view()->unitsToPixels(r.X1, (r.Y1 + r.Y2) / 2);
    }
    QPointF centre(int k) {
        const ImageCtl& img = w.c.k[k];
        return win.view()->unitsToPixels(img.Left + img.Width / 2, img.Top + img.Height / 2);
    }
    QString reading() { return meter->readingLabel()->text(); }
    // The pointer's shape after a move with no button held.
    Qt::CursorShape hover(QPointF at) {
        QMouseEvent e(QEvent::MouseMove, at, win.view()->mapToGlobal(at), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(win.view(), &e);
        return win.view()->cursor().shape();
    }
    // Look at it: VELTRO_SHOTS=/tmp/dir writes the window as a picture.
    void shoot(const char* name) {
        const QByteArray dir = qgetenv("VELTRO_SHOTS");
        if (!dir.isEmpty()) win.grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
};

TEST_F(MeterOnScreen, ClicksTwoPointsAndReadsVoltsThenOhmsWithTheSupplyOff) {
    open(0);
    EXPECT_FALSE(meter->meterAction()->isEnabled()) << "no meter outside a run";
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    ASSERT_TRUE(meter->meterAction()->isEnabled());
    meter->meterAction()->trigger();
    ASSERT_TRUE(meter->display()->isVisible());
    EXPECT_EQ(reading(), "- - -");

    // S0's left terminal against the right rail: the full supply.
    click(terminal(1, false));
    click(right_rail());
    EXPECT_EQ(reading(), "230 V");
    EXPECT_EQ(w.sim.session.measurements, 1);
    shoot("meter-volts");
    // The start button's image takes no press while the meter is out.
    click(centre(kS1));
    EXPECT_EQ(w.c.k_info[kCoil].state, 0);

    // Continuity asks for the supply off first, then finds the coil.
    meter->continuityAction()->trigger();
    click(terminal(kCoil, false));
    click(terminal(kCoil, true));
    EXPECT_EQ(reading(), "- - -");
    EXPECT_EQ(w.sim.session.measurements, 1) << "a refused measurement is not counted";
    meter->powerAction()->trigger();
    ASSERT_TRUE(w.sim.session.power_off);
    EXPECT_EQ(meter->powerAction()->text(), "P&ower On");
    click(terminal(kCoil, false));
    click(terminal(kCoil, true));
    EXPECT_EQ(reading(), "1000 Ω");
    shoot("meter-ohms");

    // Esc puts the meter away: a click presses the button again.
    QTest::keyClick(&win, Qt::Key_Escape);
    EXPECT_FALSE(w.meter.active);
    EXPECT_FALSE(meter->display()->isVisible());
    Mouse(win.view(), QEvent::MouseButtonPress, centre(kS1));
    EXPECT_EQ(w.c.k_info[kS1].state, -1);
    Mouse(win.view(), QEvent::MouseButtonRelease, centre(kS1));

    // Stopping the run ends the meter and the supply comes back for the next run.
    meter->meterAction()->trigger();
    win.toolbarAction(kTbRun)->trigger();
    EXPECT_FALSE(w.meter.active);
    EXPECT_FALSE(meter->meterAction()->isEnabled());
}

// With the meter out the pointer is a cross where a probe would touch and the
// arrow elsewhere, over a push-button too; put away, the run's hand comes back.
TEST_F(MeterOnScreen, PointerIsACrossOverWhatAProbeCanTouch) {
    open(0);
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    const QPointF button = centre(kS1);
    ASSERT_EQ(hover(button), Qt::BitmapCursor) << "the run's hand over a push-button";
    meter->meterAction()->trigger();
    EXPECT_EQ(win.view()->cursor().shape(), Qt::ArrowCursor) << "no hand once the meter is out";

    const struct {
        const char* what;
        QPointF at;
        Qt::CursorShape shape;
    } cases[] = {
        {"coil's terminal", terminal(kCoil, false), Qt::CrossCursor},
        {"push-button's terminal", terminal(kS1, true), Qt::CrossCursor},
        {"rail", right_rail(), Qt::CrossCursor},
        {"push-button's middle", button, Qt::ArrowCursor},
        {"empty corner", win.view()->unitsToPixels(0.2f, 0.2f), Qt::ArrowCursor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hover(c.at), c.shape) << c.what;

    EXPECT_EQ(hover(terminal(kCoil, false)), Qt::CrossCursor);
    QTest::keyClick(&win, Qt::Key_Escape);
    EXPECT_EQ(win.view()->cursor().shape(), Qt::ArrowCursor) << "Esc takes the cross away";
    EXPECT_NE(hover(terminal(kCoil, false)), Qt::CrossCursor);
    EXPECT_EQ(hover(button), Qt::BitmapCursor);
}

TEST_F(MeterOnScreen, SpeaksTurkish) {
    open(1);
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    EXPECT_EQ(meter->meterAction()->text(), "Ö&lçü Aleti");
    EXPECT_EQ(meter->voltageAction()->text(), "&Gerilim");
    EXPECT_EQ(meter->powerAction()->text(), "&Enerjiyi Kes");
    meter->meterAction()->trigger();
    click(terminal(1, true));
    click(terminal(kCoil, true));
    EXPECT_EQ(reading(), "230 V");
    shoot("meter-tr");
}

} // namespace
} // namespace veltro
