#pragma once
// File > Exercise > Record: a teacher's run of a model solution written as an
// exercise to edit.

#include <optional>
#include <string>

namespace veltro {

class Workbench;

// The exercise the last run of the open drawing makes: the operator's presses
// and releases with the whole seconds between them, and after every wait the
// states of each coil and lamp, read by playing those steps on a copy of the
// drawing (so the exercise passes on it). The message when nothing was
// operated or the drawing cannot be copied.
std::optional<std::string> Recorded_Exercise(Workbench& w, std::string& text);

// Writes Recorded_Exercise to a file the user chooses; a message box for
// what goes wrong. `started` is the record's run count when Record was
// chosen: only a run made since then is written.
void Save_Recorded_Exercise(Workbench& w, unsigned started);

} // namespace veltro
