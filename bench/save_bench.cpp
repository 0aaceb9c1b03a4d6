// Writing and reading the circuit file of the largest drawing the tables
// hold, and the writer's number formatting alone.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "full_tables.h"
#include "model/circuit_file_check.h"
#include "model/circuit_file_data.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_number.h"
#include "model/circuit_file_reader.h"
#include "model/circuit_file_writer.h"

namespace {

using namespace veltro;
using namespace veltro::test;

void BM_Write_Full_Tables(benchmark::State& state) {
    FullTables t;
    std::string bytes;
    for (auto _ : state) {
        Write_Circuit_File(t.w, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Write_Full_Tables)->Unit(benchmark::kMillisecond);

// File > Save as a whole: the text written, then replacing the file on disk.
void BM_Save_Full_Tables(benchmark::State& state) {
    FullTables t;
    t.w.doc.file_path = (std::filesystem::temp_directory_path() / "veltro_save_bench.trv").string();
    for (auto _ : state)
        if (!Button_Save(t.w)) state.SkipWithError("the save failed");
    std::filesystem::remove(t.w.doc.file_path);
}
BENCHMARK(BM_Save_Full_Tables)->Unit(benchmark::kMillisecond);

void BM_Read_Full_Tables(benchmark::State& state) {
    const std::string bytes = Full_Tables_Bytes();
    for (auto _ : state) {
        CircuitFileData d;
        benchmark::DoNotOptimize(Read_Circuit_Text(bytes, d));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Read_Full_Tables)->Unit(benchmark::kMillisecond);

// Reading's two steps apart: the fields into tables, then the checks.
void BM_Parse_Full_Tables(benchmark::State& state) {
    const std::string bytes = Full_Tables_Bytes();
    for (auto _ : state) {
        CircuitFileData d;
        benchmark::DoNotOptimize(Parse_Circuit_Text(bytes, d));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Parse_Full_Tables)->Unit(benchmark::kMillisecond);

void BM_Check_Full_Tables(benchmark::State& state) {
    CircuitFileData d;
    if (Parse_Circuit_Text(Full_Tables_Bytes(), d)) state.SkipWithError("the file is refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(Check_Circuit_Data(d));
}
BENCHMARK(BM_Check_Full_Tables)->Unit(benchmark::kMillisecond);

// The file's bytes alone, as Open reads them: the measure for Open's cost.
void BM_Read_Bytes_Full_Tables(benchmark::State& state) {
    const std::string path = Full_Tables_Path();
    std::string reason;
    for (auto _ : state)
        benchmark::DoNotOptimize(Read_Whole_File(path, reason));
}
BENCHMARK(BM_Read_Bytes_Full_Tables)->Unit(benchmark::kMillisecond);

// File > Open as a whole: reading, checking, the document replaced and the
// undo history started.
void BM_Open_Full_Tables(benchmark::State& state) {
    Started s;
    const std::string path = Full_Tables_Path();
    for (auto _ : state)
        benchmark::DoNotOptimize(Load_Circuit_File(s.w, path));
}
BENCHMARK(BM_Open_Full_Tables)->Unit(benchmark::kMillisecond);

// Whole coordinates, half units and odd fractions, as the writer meets them.
void BM_Format_Real(benchmark::State& state) {
    const double values[] = {0, 1, 32374, -7, 12.5, 0.4, 150.25, 1.0f / 3, 2.2f, -0.1f};
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(Format_Real(v));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(values)));
}
BENCHMARK(BM_Format_Real);

} // namespace

BENCHMARK_MAIN();
