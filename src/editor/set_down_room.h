#pragma once
// Whether a component being placed can be set down where it stands: a
// component laid over another, or onto a wire or a rail, would look joined
// to it while its terminals hold nothing.

#include <vector>

#include "model/circuit.h"

namespace veltro {

// True when no other component's image overlaps component k's image or
// meets one of its terminals, and no segment or rail runs across its image
// or through one of its terminals.
bool Room_To_Set_Down(const Circuit& c, int k);

// The same for a pasted group of components and segments, against what lies
// outside it: no image of it over or touching another's terminal, a wire or
// a rail; no segment of it over an image or a terminal, on a rail it does not
// end on, or along or ending on a wire of the drawing (crossing one is fine).
bool Group_Room_To_Set_Down(const Circuit& c, const std::vector<int>& k,
                            const std::vector<int>& lines);

} // namespace veltro
