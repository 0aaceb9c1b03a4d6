/*
 * Turns a trace into CSV text, using one list of component indices for both header and rows so
 * that the columns line up. Rows can be asked for from a given look on, which lets a caller append
 * to text it already has.
 */
#include "sim/run_trace_csv.h"

#include "sim/run_log.h"
#include "sim/run_trace.h"
#include "sim/sim_common.h"

namespace veltro {

std::vector<int> Trace_Columns(const Circuit& c) {
    std::vector<int> out;
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i)) out.push_back(i);
    return out;
}

std::string Trace_Csv_Header(const Circuit& c, const std::vector<int>& columns) {
    std::string out = "time,cycle";
    // The index keeps columns apart when components share a name or have none.
    for (int i : columns)
        out += "," + Csv_Field(sim::Name_Of(c, i) + "#" + std::to_string(i));
    return out + "\n";
}

std::string Trace_Seconds(long tick) {
    // The sign is taken first because -5 / 10 is 0 and would lose it: -5 gives "-0.5", 123 gives
    // "12.3".
    const char* sign = tick < 0 ? "-" : "";
    const long t = tick < 0 ? -tick : tick;
    return sign + std::to_string(t / 10) + "." + std::to_string(t % 10);
}

std::string Trace_Csv_Row(const RunStates& s, long tick, long cycle,
                          const std::vector<int>& columns) {
    std::string out = Trace_Seconds(tick) + "," + std::to_string(cycle);
    for (int i : columns) {
        const auto at = static_cast<std::size_t>(i);
        out += ",";
        // A component beyond the recorded states reads as 0, so the row keeps its full number of
        // columns.
        out += std::to_string(at < s.state.size() ? s.state[at] : 0);
    }
    return out + "\n";
}

std::string Trace_Csv_Rows(const RunTrace& trace, std::size_t from,
                           const std::vector<int>& columns) {
    std::string out;
    RunStates s;
    // `from` is a position among the looks now kept, so it shifts when the trace drops old ones.
    for (std::size_t n = from; n < trace.size(); ++n) {
        if (!trace.cycle_end(n)) continue;
        trace.read(n, s);
        out += Trace_Csv_Row(s, trace.tick(n), trace.cycle(n), columns);
    }
    return out;
}

std::string Trace_Csv(const Circuit& c, const RunTrace& trace) {
    const std::vector<int> columns = Trace_Columns(c);
    return Trace_Csv_Header(c, columns) + Trace_Csv_Rows(trace, 0, columns);
}

} // namespace veltro
