#pragma once
// What the window's benchmarks share: their main, on a Qt application that
// paints offscreen when there is no screen, and the share of a core a second
// of the event loop takes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

namespace veltro::test {

inline double Process_Seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration lets the event loop run for a second; the counter
// "core_percent" tells how much of it the process spent on a core.
inline void Measure_Event_Loop_Seconds(benchmark::State& state) {
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = Process_Seconds();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += Process_Seconds() - c0;
        wall += 1;
    }
    state.counters["core_percent"] = 100 * cpu / wall;
}

inline int Run_Gui_Benchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace veltro::test
