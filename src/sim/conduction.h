#pragma once
// Whether a component lets current through in the present states.

#include "model/circuit.h"
#include "sim/run_overrides.h"

namespace veltro {

// By type: coils and lamps always; a normally closed contact or button while
// not operated; a normally open one while operated. A run's override wins.
bool Conducts(const Circuit& c, const RunOverrides& o, int i);

struct Way;
// The first of the way's segments that a hidden fault broke; 0 when none.
int Broken_Line_Of(const Way& way, const RunOverrides& o);

} // namespace veltro
