#pragma once
// Whether a component being placed can be set down where it stands: a
// component laid over another, or onto a wire or a rail, would look joined
// to it while its terminals hold nothing.

#include "model/circuit.h"

namespace veltro {

// True when no other component's image overlaps component k's image or
// meets one of its terminals, and no segment or rail runs across its image
// or through one of its terminals.
bool Room_To_Set_Down(const Circuit& c, int k);

} // namespace veltro
