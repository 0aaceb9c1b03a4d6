#pragma once
// A phase lost in the motor circuit's supply, as the shown picture feels it:
// a three-phase motor runs on two phases, stands and hums; a single-phase
// motor fed from that phase has no supply at all. Either way the conductors
// joined to the lost supply terminal carry nothing.

#include "motor/motor_state.h"

namespace veltro {

enum class PhaseLoss { None, Hums, NoSupply };

// What m.lost_phase does to the picture of m.motor_type: nothing when the
// picture has no supply terminal of that phase.
PhaseLoss Phase_Loss_Of(const MotorState& m);

// Takes the live colour off what the lost phase fed in the shown picture:
// every conductor joined to its supply terminal through wires, junctions,
// terminals, resistors and closed poles, as the poles now stand. With no
// supply, off every conductor and resistor of the picture.
void Dim_Lost_Phase(MotorState& m);

// The panel's words under a humming motor.
const char* Hum_Text(int lang);

} // namespace veltro
