#pragma once
// A copy of marked wires alone: where a wire led to something left behind (a
// component's terminal, a junction not marked), the copy gives it a junction
// dot of its own, as the editor leaves one where the other wires of a dot
// were deleted. Wires that met at the same place share it.

#include <map>
#include <vector>

#include "model/circuit_file_data.h"

namespace veltro {

struct LooseEnd {
    int segment = 0; // the end segment's index in the copy
    int slot = 0;    // its end there, 1 or 3
    int kind = 0;    // what it led to: kKindComponent or kKindJunction
    int index = 0;   // that component's or junction's index in the drawing
};

// Gives the copy `d` a junction for each place the loose ends led to, with
// those ends listed on it.
void Close_Loose_Ends(CircuitFileData& d, const std::vector<LooseEnd>& ends);

} // namespace veltro
