#pragma once
// Rebuilding a document's tables and drawing from a read circuit.

#include "model/circuit_file_data.h"

namespace veltro {

struct FileContents;
class Circuit;

// Fills the tables, the drawn counterparts, the rails, the motor choice and
// the coil-name list from `d`, which has passed Check_Circuit_Data. The
// document must have been emptied first (Button_New_Continue).
void Apply_Circuit_Data(const FileContents& f, const CircuitFileData& d);

// One object of a read circuit with its drawn counterpart, at the index and
// record the entry names (a paste gives them new ones); a junction's list of
// segments is filled by the caller.
void Apply_Segment(Circuit& c, const FileSegment& s);
void Apply_Component(Circuit& c, const FileComponent& f);
void Apply_Junction(Circuit& c, const FileJunction& j);

} // namespace veltro
