#pragma once

namespace veltro {

class Workbench;

// One simulation cycle (Timer2).
void Update_Action(Workbench& w);
// One second of every time relay (Timer3).
void Update_Timer(Workbench& w);

} // namespace veltro
