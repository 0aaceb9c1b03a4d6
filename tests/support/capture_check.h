#pragma once
// The undo history holds what the circuit file holds, taken straight from
// the document; this checks that it is exactly what writing the file and
// reading it back gives.

#include <string>

#include "model/circuit_file_contents.h"

namespace veltro::test {

// Empty when Capture_Circuit_Data gives what reading Write_Circuit_File's
// bytes gives (or both refuse the same), and reports the same problem; else
// the first difference.
std::string Capture_Differs(const FileContents& f);

} // namespace veltro::test
