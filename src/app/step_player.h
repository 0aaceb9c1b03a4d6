#pragma once
// Plays a script of operator steps on a compiled circuit and reports the
// state after each step, for checking a student's circuit against an
// exercise ("press S1, wait 5, expect K3 on").

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/step_script.h"

namespace veltro {

// A message box shown while a step played.
struct StepBox {
    std::string text, title;
    std::string explanation; // the plain sentence of a fault box
    std::vector<int> parts;  // the components it concerns
};

// Plays resolved steps, one JSON line per step to `out`: whether the window
// is in run mode after it, the message boxes `take_boxes` reports for it, a
// note when the step could not act outside run mode, and the states; with
// `events`, the changes that led from the last line's states to these. A
// why step prints its answer instead. True when a message box was shown: a
// fault ended the run. With `trace`, the CSV lines of every cycle the steps
// ran are appended to it. Once `out_of_time` says so (it is asked between
// seconds of a wait) the steps end at once, and the step cut short prints
// no line.
bool Play_Steps(
    Workbench& w, const std::vector<Step>& steps,
    const std::function<std::vector<StepBox>()>& take_boxes, std::ostream& out, bool events = false,
    std::string* trace = nullptr, const std::function<bool()>& out_of_time = [] { return false; });

// Plays one step; the note for a step that could not act, else nullptr. A
// wait ends early once `out_of_time` says so.
const char* Play_Step(
    Workbench& w, const Step& step,
    const std::function<bool()>& out_of_time = [] { return false; });

// The state line printed after a step.
std::string Step_State_Json(const Workbench& w, const Step& step, const std::vector<StepBox>& boxes,
                            const char* skipped, const std::string& events = {},
                            const std::string& measured = {});
// The answer of a why step.
std::string Step_Why_Json(Workbench& w, const Step& step);

} // namespace veltro
