#pragma once
// What the window shows of a run beyond the drawing: the event log, the
// "why?" note with the parts it outlines, the run time and the commands
// that pause, step and speed the run. Plain data and calls; the Qt side
// only shows them.

#include <optional>
#include <string>
#include <vector>

namespace veltro {

class Workbench;

// The note of a coil or lamp under the pointer while Ctrl is held.
struct WhyNote {
    int k = 0; // 0: no note
    std::vector<std::string> lines;
};

// Shows the note for k (a coil, time relay or lamp in a live run) and
// outlines its blocking parts; any other k hides it.
void Show_Why(Workbench& w, int k);
void Hide_Why(Workbench& w);
// After the states changed: the note follows them.
void Refresh_Why(Workbench& w);

// The log follows the run's record in the interface language.
void Follow_Log(Workbench& w);
// A click on a line of the log outlines its component.
void Point_At_Log_Line(Workbench& w, std::size_t line);
// File > Save Log: asks for a file and writes the log there, as CSV when the
// name ends in .csv, else as text. A failure is told in a message box.
void Save_Log(Workbench& w);

// The status line's run part: run time, and whether paused; "" outside a run.
std::string Run_Status(const Workbench& w);

} // namespace veltro
