#pragma once

#include "model/coil_links.h"
#include "sim/diagnosis.h"
#include "sim/run_session.h"

namespace veltro {

// Run-time state of the operator's actions.
struct SimState {
    int held_k = 0; // state of the last right-pressed button at the press

    // The coils and the components bearing their names: names do not change
    // while a run goes on, so they are linked once per compile.
    CoilLinks links;
    unsigned links_of = 0; // the compile they were linked for; 0 = none

    RunSession session;
    Diagnosis diagnosis; // the student's guesses at the hidden faults in this run
};

} // namespace veltro
