#pragma once
// Hidden faults name their parts by index, and an edit may free, reuse or
// renumber indices. This finds each fault's part again after one edit, or
// drops the fault together with its part.

#include "model/circuit_file_data.h"
#include "model/hidden_faults.h"

namespace veltro {

// `faults` name parts of `before`; the result names the same parts in
// `after`, in the same order; two that come to one part are one. A
// component stays the one at its index while it keeps its type. A broken
// segment goes to the segment with the same two end points; else, merged, to
// the segment covering it, split, to the piece at its left or upper end;
// else, dragged, to the segment keeping its index in the same wire. A fault whose part is gone
// from `before` (a file saved so) stays as it is until something new takes
// its index; then it is dropped, never passed on.
HiddenFaults Carry_Faults(const HiddenFaults& faults, const CircuitFileData& before,
                          const CircuitFileData& after);

} // namespace veltro
