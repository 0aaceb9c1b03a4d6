#pragma once

namespace veltro {

class Workbench;

// The folder beside the program that holds the help file and the tutorial.
inline constexpr const char* kHelpFolder = "/Help/";

// Pushes language iLang (0 English, 1 Turkish) into every interface text.
void pChangeLang(Workbench& w, int iLang);
// The Language menu: stores the choice, then applies it.
void mnuHelpLangSel_Click(Workbench& w, int Index);
// The stored language; anything but "0" or "1" means English.
int Read_Stored_Lang(Workbench& w);

} // namespace veltro
