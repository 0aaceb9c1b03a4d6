#pragma once

namespace veltro {

class Workbench;

// Switches between edit mode and run mode.
void Button_Run(Workbench& w);
// Clears every trace of a run.
void Stop_Compile(Workbench& w);

} // namespace veltro
