#pragma once
// Rebuilding a document's tables and drawing from a read circuit.

#include "model/circuit_file_data.h"

namespace veltro {

struct FileContents;

// Fills the tables, the drawn counterparts, the rails, the motor choice and
// the coil-name list from `d`, which has passed Check_Circuit_Data. The
// document must have been emptied first (Button_New_Continue).
void Apply_Circuit_Data(const FileContents& f, const CircuitFileData& d);

} // namespace veltro
