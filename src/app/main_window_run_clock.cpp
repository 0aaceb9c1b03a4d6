// The run clock at rest. A run in which a whole second of run time changed
// nothing (no countdown, the motor standing still) changes nothing until the
// operator does something, so the clock wakes once a second, for the status
// line, instead of ten times; it then plays every tick that fell due. Any
// event that can reach the run plays the due ticks first, so that it lands at
// the tick it would have landed at had the clock never rested.

#include "app/main_window.h"
#include "app/run_input.h"
#include "sim/run_session.h"

#include <algorithm>

namespace veltro {

bool Reaches_Run(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

void MainWindow::runClockFired() {
    if (!run_resting_) {
        runClockTick();
        restRunIfQuiet();
        return;
    }
    playDueTicks();
    if (!run_resting_) return; // a tick changed something: the clock ticks again
    const RunSession& run = w_.sim.session;
    const int interval = Tick_Interval_Ms(run);
    const long to_second = kCyclesPerRelayTick - run.ticks % kCyclesPerRelayTick;
    const qint64 late = rest_clock_.elapsed() - rest_origin_ms_;
    run_clock_.setInterval(static_cast<int>(std::max<qint64>(1, to_second * interval - late)));
}

void MainWindow::restRunIfQuiet() {
    const RunSession& run = w_.sim.session;
    // Slower than real time the status line tells tenths: every tick shows.
    if (run_resting_ || quiet_ticks_ < kCyclesPerRelayTick || inModal() || !run.live ||
        run.paused || !w_.ui.Timer2.Enabled || run.speed < kNormalSpeed || !run_clock_.isActive())
        return;
    run_resting_ = true;
    rest_clock_.start();
    rest_origin_ms_ = 0;
    const long to_second = kCyclesPerRelayTick - run.ticks % kCyclesPerRelayTick;
    run_clock_.setInterval(static_cast<int>(to_second * Tick_Interval_Ms(run)));
}

void MainWindow::playDueTicks() {
    const int interval = Tick_Interval_Ms(w_.sim.session);
    const qint64 due = (rest_clock_.elapsed() - rest_origin_ms_) / interval;
    rest_origin_ms_ += due * interval;
    bool changed = false;
    for (qint64 n = 0; n < due && w_.sim.session.live; ++n) {
        runClockTick();
        changed = changed || quiet_ticks_ == 0;
    }
    if (changed && run_resting_) {
        run_resting_ = false;
        run_clock_.setInterval(interval);
    }
}

void MainWindow::wakeRun() {
    if (!run_resting_) return;
    playDueTicks();
    run_resting_ = false;
    quiet_ticks_ = 0;
    run_clock_.setInterval(Tick_Interval_Ms(w_.sim.session));
}

} // namespace veltro
