#pragma once
// The motor circuit during a run: live conductors and resistors turn red,
// the rotor marker turns, and wiring faults end the run.

namespace veltro {

struct MotorEnv;
struct MotorState;

// Redraws the shown circuit for the slot states motor_k_state(0..2); runs at
// the end of every simulation cycle and once more on leaving run mode.
void Update_Motor(const MotorEnv& w);
// Draws conductor group 1, 2 or 3 of the shown circuit red (red == -1) or
// black (any other value).
void Change_motor_line_color(const MotorEnv& w, int group, int red);
// No slot closed and the rotor run down: a cycle leaves the picture as it is.
bool Motor_Stands_Still(const MotorState& m);

} // namespace veltro
