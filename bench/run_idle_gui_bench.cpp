// The window in run mode with nothing pressed: one tick of the run clock
// with nothing changing, one with the motor turning, and the share of a core
// the event loop takes over a second of either, and of the seal-in circuit
// (no motor) with nothing changing.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

#include "app/main_window.h"
#include "gui_bench_main.h"
#include "model/mouse_codes.h"
#include "model/ui_state.h"
#include "sim/run_session.h"
#include "sim/sim_common.h"

namespace {

using namespace veltro;
using namespace veltro::test;

constexpr const char* kMotorExample = "motor-direct-on-line.trv";

// An example in a shown window, running; with `start`, S1 pressed and
// released so that K1 seals in and the motor turns.
struct RunningWindow {
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    RunningWindow(bool start, const char* example) {
        win.resize(1000, 700);
        win.show();
        win.openPath(QStringLiteral(VELTRO_EXAMPLES "/") + QString::fromLatin1(example));
        win.toolbarAction(kTbRun)->trigger();
        Workbench& w = win.bench();
        if (start) {
            const int s1 = named("S1");
            Run_Press(w, s1, kMouseLeft);
            win.syncFromCore();
            Run_Release(w, s1, kMouseLeft);
            win.syncFromCore();
        }
        settle();
    }
    int named(const std::string& name) {
        const Circuit& c = win.bench().c;
        for (int i = 1; i <= c.k_top(); ++i)
            if (c.k_in_use(i) && sim::Name_Of(c, i) == name) return i;
        return 0;
    }
    bool running() { return win.bench().running == -1; }
    bool turning() { return win.bench().motor.motor_k_state[0] == -1; }
    void settle() {
        for (int n = 0; n < 20; ++n)
            win.runClockTick();
        QApplication::processEvents();
    }
};

void Check(benchmark::State& state, RunningWindow& r, bool turning) {
    if (!r.running()) state.SkipWithError("the example does not run");
    if (r.turning() != turning) state.SkipWithError("the motor is not as it should be");
}

void Ticks(benchmark::State& state, bool turning) {
    RunningWindow r(turning, kMotorExample);
    Check(state, r, turning);
    for (auto _ : state) {
        r.win.runClockTick();
        QApplication::processEvents(); // the repaint it asked for
    }
}

void BM_RunClockTickNothingChanging(benchmark::State& state) {
    Ticks(state, false);
}
BENCHMARK(BM_RunClockTickNothingChanging)->Unit(benchmark::kMicrosecond);

void BM_RunClockTickMotorTurning(benchmark::State& state) {
    Ticks(state, true);
}
BENCHMARK(BM_RunClockTickMotorTurning)->Unit(benchmark::kMicrosecond);

// A second of the event loop with the run clock at its normal speed.
void Second(benchmark::State& state, bool turning, const char* example = kMotorExample) {
    RunningWindow r(turning, example);
    Check(state, r, turning);
    Measure_Event_Loop_Seconds(state);
}

void BM_RunModeSecondNothingChanging(benchmark::State& state) {
    Second(state, false);
}
BENCHMARK(BM_RunModeSecondNothingChanging)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RunModeSecondMotorTurning(benchmark::State& state) {
    Second(state, true);
}
BENCHMARK(BM_RunModeSecondMotorTurning)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RunModeSecondNothingChangingSealIn(benchmark::State& state) {
    Second(state, false, "seal-in.trv");
}
BENCHMARK(BM_RunModeSecondNothingChangingSealIn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor under both: a shown window whose only work is an empty 100 ms timer.
void BM_BareTimerSecond(benchmark::State& state) {
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    win.resize(1000, 700);
    win.show();
    QApplication::processEvents();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(kCycleMs);
    Measure_Event_Loop_Seconds(state);
}
BENCHMARK(BM_BareTimerSecond)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return veltro::test::Run_Gui_Benchmarks(argc, argv);
}
