// The page written as a PNG at 600 dpi from the largest drawing the tables
// hold: the time it takes and how far it lifts the process's peak memory
// (ru_maxrss), which band-by-band painting keeps to a few megabytes.

#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "full_tables.h"
#include "gui_bench_main.h"
#include "print/print_commands.h"
#include "print/qt_page_output.h"

namespace {

using namespace veltro;
using namespace veltro::test;

double Peak_Mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024;
}

void BM_PngAt600Dpi(benchmark::State& state) {
    FullTables t;
    PrintState& page = t.w.print;
    Button_Print(page, PrintSource{t.w.c, t.w.motor, t.w.texts()});
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("page.png")).toStdString();
    QtPageOutput out(t.w.texts(), nullptr);
    const double before = Peak_Mb();
    for (auto _ : state) {
        const OutputResult r = out.save(page, PageFormat::Png, 600, path);
        if (r.status != OutputResult::Done) state.SkipWithError(r.reason.c_str());
    }
    state.counters["file_kb"] =
        static_cast<double>(QFileInfo(QString::fromStdString(path)).size()) / 1024;
    state.counters["peak_rss_mb"] = Peak_Mb();
    state.counters["peak_rise_mb"] = Peak_Mb() - before;
}
BENCHMARK(BM_PngAt600Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return veltro::test::Run_Gui_Benchmarks(argc, argv);
}
