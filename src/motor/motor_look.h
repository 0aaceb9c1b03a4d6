#pragma once
// What a run changes on the shown motor circuit picture: the red conductors
// and resistors, the poles' blades and links, the rotor marker. Nothing else
// of the panel moves in a run, so a look taken at a moment brings the panel
// back to that moment.

#include <string>

#include "motor/motor_state.h"

namespace veltro {

struct MotorLook {
    // The circuit and every mark but the rotor's, packed; empty when no
    // circuit is chosen. It stays the same while only the rotor turns.
    std::string still;
    float rotor_left = 0, rotor_top = 0;
    bool hums = false; // a motor standing on two phases

    friend bool operator==(const MotorLook&, const MotorLook&) = default;
};

// The look of the chosen circuit now, into `out` (reusing its storage).
void Read_Motor_Look(const MotorState& m, MotorLook& out);
// Puts the look back on the circuit it was taken of; nothing when empty.
void Show_Motor_Look(MotorState& m, const MotorLook& look);

} // namespace veltro
