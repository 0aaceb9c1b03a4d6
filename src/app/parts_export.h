#pragma once
// File > Export Parts List: the drawing's parts list as a CSV file.

namespace veltro {

class Workbench;

// Asks for the file (beside the circuit, named after it) and writes it; a
// failed write says where and why. Returns true when the file was written.
bool Export_Parts_List(Workbench& w);

} // namespace veltro
