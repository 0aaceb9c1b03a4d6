#pragma once
// The component terminals a wire can start or end on: the two beside the
// middle row of an image, and for a jog button or limit switch its hidden
// partner's two one unit lower.

#include "model/circuit.h"
#include "model/partner.h"

namespace veltro {

struct Terminal {
    int k = 0;    // the component (or partner) that owns it; 0 = none
    int slot = 0; // 1 the left terminal, 3 the right one
};

// The point of component T's right or left terminal; for a hidden partner
// a row below the shown image's. False when T has no image.
bool terminal_xy(const Circuit& c, int T, bool right, float& tx, float& ty);

// A single segment between a component's two own terminals is in both of
// its slots, and the records do not say which end is which. Change_Line
// re-points the component's left slot first, so this turns the segment (its
// records stay) until its second end lies on the left terminal.
void face_own_terminals(Circuit& c, int S);

// A terminal slot is free when it holds no segment.
bool Terminal_Free(const Circuit& c, int k, int slot);

// The free terminal at the terminal marker, lowest component index first.
// A terminal that already holds a wire is passed over even where another
// component's terminal lies on the same point, so no slot is overwritten.
// With `refused` non-zero only a wire's end is sought: the terminals of that
// component, and for a visible jog button or limit switch those of its
// partner too, are passed over.
Terminal Find_Terminal(const Circuit& c, const ShapeCtl& dot, int refused = 0);

struct TerminalPoint {
    Terminal t;
    float x = 0, y = 0; // where it lies
};

// The free terminal nearest to (x, y) and closer than `within`, the lower
// component index on a tie; `refused` passes over terminals as
// Find_Terminal does, and those of component `following` (one that follows
// the pointer before it is set down) are passed over too.
TerminalPoint Nearest_Free_Terminal(const Circuit& c, float x, float y, float within, int refused,
                                    int following);

} // namespace veltro
