#pragma once
// Plays a script of operator steps on a compiled circuit and reports the
// state after each step, for checking a student's circuit against an
// exercise ("press S1, wait 5, expect K3 on").

#include <iosfwd>
#include <optional>
#include <string>

namespace veltro {

class Workbench;

// Steps are separated by ";":
//   press NAME left|right, release NAME left|right   (NAME or NAME#index)
//   cycle      one simulation cycle
//   second     one relay tick
//   wait S     S times: ten cycles, then one relay tick
//   stop, run  leave run mode, or compile and enter it anew
// One JSON line per step goes to `out`. Returns the reason when a step
// cannot be played (nothing more is played then).
std::optional<std::string> Play_Steps(Workbench& w, const std::string& steps, std::ostream& out);

// The state line printed after a step.
std::string Step_State_Json(const Workbench& w, const std::string& step);

} // namespace veltro
