// A run at rest wakes once a second instead of at every tick, and a press
// after a rest lands at the tick it would have landed at with the clock
// ticking all the time.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

#include "app/main_window.h"
#include "editor/plane_view.h"
#include "event_helpers.h"
#include "model/ui_state.h"
#include "sim/run_session.h"
#include "sim/sim_common.h"

namespace veltro {
namespace {

using test::Wait;

struct RunningWindow {
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Workbench& w = win.bench();
    explicit RunningWindow(const char* example) {
        win.resize(1000, 700);
        win.show();
        win.openPath(QString::fromUtf8(VELTRO_EXAMPLES "/") + QString::fromUtf8(example));
        win.toolbarAction(kTbRun)->trigger();
    }
    int named(const std::string& name) const {
        for (int i = 1; i <= w.c.k_top(); ++i)
            if (w.c.k_in_use(i) && sim::Name_Of(w.c, i) == name) return i;
        return 0;
    }
    QPointF centre(int k) const {
        const ImageCtl& img = w.c.k[k];
        return win.view()->unitsToPixels(img.Left + img.Width / 2, img.Top + img.Height / 2);
    }
    void click(const std::string& name, Qt::MouseButton button = Qt::LeftButton) {
        const int k = named(name);
        ASSERT_NE(k, 0) << name;
        const QPointF at = centre(k);
        const QPointF global = win.view()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(win.view(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(win.view(), &release);
    }
    // Lets the event loop run until the clock rests; the wall clock from then.
    bool waitForRest(QElapsedTimer& since, int limit_ms) {
        QElapsedTimer waited;
        waited.start();
        while (!win.runResting() && waited.elapsed() < limit_ms)
            Wait(1);
        since.start();
        return win.runResting();
    }
};

TEST(RunRestClock, APressAfterARestLandsAtTheTickOfAPlainRun) {
    RunningWindow r("seal-in.trv");
    ASSERT_EQ(r.w.running, -1);
    QElapsedTimer rest;
    ASSERT_TRUE(r.waitForRest(rest, 3000)) << "nothing changes: the clock rests";
    const long rest_tick = r.w.sim.session.ticks;
    Wait(1200);
    EXPECT_TRUE(r.win.runResting());
    EXPECT_GE(r.win.runClockInterval(), 900) << "one wake a second of run time";
    EXPECT_GE(r.w.sim.session.ticks, rest_tick + 10) << "the due ticks were played";

    Wait(static_cast<int>(std::max<qint64>(0, 2350 - rest.elapsed())));
    const int s1 = r.named("S1");
    const std::size_t before = r.w.sim.session.record.end();
    const qint64 early = rest.elapsed();
    ASSERT_TRUE(r.win.runResting());
    r.click("S1");
    const qint64 late = rest.elapsed();
    EXPECT_FALSE(r.win.runResting()) << "a press sets the clock ticking again";
    EXPECT_EQ(r.win.runClockInterval(), Tick_Interval_Ms(r.w.sim.session));

    const std::vector<RunEvent>& events = r.w.sim.session.record.events();
    const std::size_t first = before - r.w.sim.session.record.dropped();
    ASSERT_LT(first, events.size()) << "the press was recorded";
    const RunEvent& press = events[first];
    EXPECT_EQ(press.k, s1);
    EXPECT_GE(press.tick, rest_tick + early / 100);
    EXPECT_LE(press.tick, rest_tick + late / 100);
}

// A countdown or a turning motor changes something at every second or tick:
// the clock never rests.
TEST(RunRestClock, ACountdownOrATurningMotorKeepsEveryTick) {
    // The on-delay relay's switch latches with the right button.
    const std::pair<const char*, Qt::MouseButton> starts[] = {
        {"on-delay-lamp.trv", Qt::RightButton}, {"motor-direct-on-line.trv", Qt::LeftButton}};
    for (const auto& [example, button] : starts) {
        SCOPED_TRACE(example);
        RunningWindow r(example);
        ASSERT_EQ(r.w.running, -1);
        r.click("S1", button);
        QElapsedTimer rest;
        EXPECT_FALSE(r.waitForRest(rest, 1600));
        EXPECT_EQ(r.win.runClockInterval(), Tick_Interval_Ms(r.w.sim.session));
    }
}

} // namespace
} // namespace veltro
