#pragma once
// The trace of a run as CSV for worksheets: a header `time,cycle,NAME#index,...`,
// then one line per cycle with the run time in seconds, the cycle and the
// state of every component (-1 active, 0 not).

#include <string>
#include <vector>

namespace veltro {

class Circuit;
class RunTrace;
struct RunStates;

// The components a trace lists: every one in use, by index.
std::vector<int> Trace_Columns(const Circuit& c);
std::string Trace_Csv_Header(const Circuit& c, const std::vector<int>& columns);
std::string Trace_Csv_Row(const RunStates& s, long tick, long cycle,
                          const std::vector<int>& columns);
// The lines of the cycles among looks [from, trace.size()).
std::string Trace_Csv_Rows(const RunTrace& trace, std::size_t from,
                           const std::vector<int>& columns);
// Header and every cycle the trace holds.
std::string Trace_Csv(const Circuit& c, const RunTrace& trace);

// Run time in seconds with its tenth: "12.3".
std::string Trace_Seconds(long tick);

} // namespace veltro
