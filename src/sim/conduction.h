#pragma once
// Whether a component lets current through in the present states.

#include "model/circuit.h"
#include "sim/run_overrides.h"

namespace veltro {

// By type: coils and lamps always; a normally closed contact or button while
// not operated; a normally open one while operated. A run's override wins.
bool Conducts(const Circuit& c, const RunOverrides& o, int i);

} // namespace veltro
