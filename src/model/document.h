#pragma once
// Document commands: the unsaved-changes mark, New, Open, Save and Exit.

#include <string>

namespace veltro {

class Workbench;

void FileChanged(Workbench& w, int b);
int SaveAndContinue(Workbench& w);
void Button_New(Workbench& w);
void Button_New_Continue(Workbench& w);
void Button_Save(Workbench& w);
void Button_Open(Workbench& w);
void Unload_App(Workbench& w);

} // namespace veltro
