#pragma once

namespace veltro {

class Circuit;
class Workbench;

// Switches between edit mode and run mode.
void Button_Run(Workbench& w);
// Clears every trace of a run.
void Stop_Compile(Workbench& w);
// Every contact bearing a time relay's name shows the relay's full time, as
// it does in edit mode.
void Rest_Countdowns(Circuit& c);

} // namespace veltro
