#pragma once
// The simulation of run mode: the cycle, the relay timer and the operator's
// presses on component images.

namespace veltro {

class Workbench;

// One simulation cycle (Timer2, and after each operator action).
void Update_Action(Workbench& w);
// Judges one way; energises its loads and paints it when it conducts.
void Activate_Way(Workbench& w, int way_index);
// Passes every coil's state to the contacts and motor slots bearing its name.
void Activate_Contacts(Workbench& w);
// One second of every time relay (Timer3).
void Update_Timer(Workbench& w);

// Run-mode presses and releases on component image Index (button codes
// 1 left, 2 right), and the pointer over it.
void Run_k_MouseDown(Workbench& w, int Index, int Button);
void Run_k_MouseUp(Workbench& w, int Index, int Button);
void Run_k_MouseMove(Workbench& w, int Index);

} // namespace veltro
