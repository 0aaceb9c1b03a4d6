#pragma once
// The simulation of run mode: the cycle, the relay timer and the operator's
// presses on component images.

namespace veltro {

struct SimEnv;

// One simulation cycle (Timer2, and after each operator action).
void Update_Action(const SimEnv& w);
// Judges one way; energises its loads and paints it when it conducts (true).
bool Activate_Way(const SimEnv& w, int way_index);
// Passes every coil's state to the contacts and motor slots bearing its name.
void Activate_Contacts(const SimEnv& w);
// One second of every time relay (Timer3).
void Update_Timer(const SimEnv& w);

// Run-mode presses and releases on component image Index (button codes
// 1 left, 2 right), and the pointer over it.
void Run_k_MouseDown(const SimEnv& w, int Index, int Button);
void Run_k_MouseUp(const SimEnv& w, int Index, int Button);
void Run_k_MouseMove(const SimEnv& w, int Index);

} // namespace veltro
