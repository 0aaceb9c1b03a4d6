#pragma once
// File > recently opened files: the last four circuits opened or saved under
// a new name, newest first, kept in the settings store between runs.

#include <string>

namespace veltro {

class Workbench;

// Start-up: the list as the settings store holds it.
void Read_Recent_Files(Workbench& w);
// A file opened or saved under a new name goes to the top of the list.
void Remember_Recent_File(Workbench& w, const std::string& path);
// Opens entry `index` as Open does, save prompt first. A file that is gone
// is taken off the list with a message; the document stays as it is.
void Open_Recent_File(Workbench& w, int index);

} // namespace veltro
