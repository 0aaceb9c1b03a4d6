#pragma once
// What the simulation reads and writes: the circuit with its compiled ways,
// its own state, the window's pointer, and the motor circuit it drives.

#include "compiler/compiler_state.h"
#include "model/circuit.h"
#include "motor/motor_env.h"
#include "sim/sim_state.h"

namespace veltro {

struct SimEnv {
    Circuit& c;
    CompilerState& comp;
    SimState& sim;
    int& running; // -1 while the run goes on
    Pointer& pointer;
    MotorEnv motor_env;
    MotorState& motor;
};

} // namespace veltro
