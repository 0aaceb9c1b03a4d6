#pragma once
// The checks a read circuit passes before it may replace the document.

#include <optional>

#include "model/circuit_file_data.h"

namespace veltro {

// Refuses what the program cannot hold: an index past its table, a kind or
// type out of range, a segment or component whose record is not in use or
// does not name it in slot 2, a junction listing a segment not in use, an
// object listed twice, and a free stack entry that is out of range, in use or
// repeated. Links of the connection records that are in range but not
// mutual, or name an object not in use, pass: files of earlier releases hold
// them and the editor's messages let the user repair them.
std::optional<FileError> Check_Circuit_Data(const CircuitFileData& d);

} // namespace veltro
