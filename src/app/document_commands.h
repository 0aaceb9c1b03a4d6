#pragma once
// Document commands: the unsaved-changes mark, New, Open, Save and Exit.

#include <optional>
#include <string>
#include <string_view>

namespace veltro {

class Workbench;

void FileChanged(Workbench& w, int b);
int SaveAndContinue(Workbench& w);
// The save prompt as New, Open and Exit use it; false when the command must stop.
bool Prompt_Allows(Workbench& w);
void Button_New(Workbench& w);
void Button_New_Continue(Workbench& w);
// Discards every object, the coil list and the motor choice, and returns the
// editor to idle; the path, title and mark stay.
void Empty_Document(Workbench& w);
// Save: true once the file is completely written. A cancelled dialog or a
// failed write returns false and leaves the mark and the old file as they were.
// When another window or program rewrote the file since this window opened
// or last saved it, the user chooses first: overwrite, save as, or cancel.
bool Button_Save(Workbench& w);
// Save As: like Save through the dialog; the document keeps its path and
// title unless the new file is written.
bool Button_Save_As(Workbench& w);
void Button_Open(Workbench& w);
void Unload_App(Workbench& w);

// Reads and checks the file, then replaces the document with it as Open does
// after its dialog. On failure nothing changes and the message text is
// returned: Cannot open "x.trv": line 14: segment 7 refers to record 40, ...
std::optional<std::string> Load_Circuit_File(Workbench& w, const std::string& path);
// The same for bytes already read; `path` names the document.
std::optional<std::string> Load_Circuit_Bytes(Workbench& w, std::string_view bytes,
                                              const std::string& path);
// Opening a file named on the command line or dropped on the window: the
// save prompt, then Load_Circuit_File; a refused file gets a message box.
// Ignored in run mode, where the File menu is locked too.
void Open_File_Path(Workbench& w, const std::string& path);

} // namespace veltro
