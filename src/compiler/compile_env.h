#pragma once
// What a compile reads and writes: the circuit, the compiler's tables, the
// message boxes, the fault boxes, and the run it belongs to, which a fault
// ends.

#include "compiler/compiler_state.h"
#include "model/circuit.h"
#include "model/desktop.h"
#include "model/fault_report.h"
#include "model/run_exit.h"

namespace veltro {

struct CompileEnv {
    Circuit& c;
    CompilerState& comp;
    Desktop& desktop;
    int& running; // -1 while the run goes on
    RunExit& exit;
    FaultReport& faults;
};

} // namespace veltro
