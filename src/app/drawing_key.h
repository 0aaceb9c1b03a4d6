#pragma once
// What a circuit file's drawing is, whatever indices hold it: every wire as
// the points it passes with the objects at its ends, the components, the
// junctions and rails with the wires at them, the coil list and the motor
// choice. Two files with one key show the same drawing; a gesture that adds
// stubs and hinges and merges them again changes the text, not the key.

#include <string>

#include "model/circuit_file_data.h"

namespace veltro {

std::string Drawing_Key(const CircuitFileData& d);

// Drawing_Key(a) == Drawing_Key(b), told at once where the components,
// junctions, rails, motor choice, coil list or number of segments differ
// (keys of a big drawing take long to make).
bool Same_Drawing(const CircuitFileData& a, const CircuitFileData& b);
// The same with the hidden faults left out: they name segments by index.
bool Same_Drawing_Apart_From_Faults(const CircuitFileData& a, const CircuitFileData& b);

} // namespace veltro
