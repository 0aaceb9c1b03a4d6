#pragma once
// What the timing diagram panel asks of the core: the hover text, whether a
// recorded moment may be shown, and saving the trace as CSV.

#include <string>

namespace veltro {

class Workbench;
class TimingDiagram;

// The run time and every lane's value at `tick`, one line each.
std::string Timing_Hover_Text(const TimingDiagram& d, long tick, int lang);
// A recorded moment may be shown while the run is paused, and after Stop
// until the drawing changes (`stopped_id`: the history's state at Stop).
bool Replay_Allowed(const Workbench& w, long stopped_id);
// Save Trace as CSV: asks for the file and writes every cycle the record holds.
void Save_Trace(Workbench& w);

} // namespace veltro
