#pragma once

namespace veltro {

class Workbench;

// Pushes language iLang (0 English, 1 Turkish) into every interface text.
void pChangeLang(Workbench& w, int iLang);
// The Language menu: stores the choice, then applies it.
void mnuHelpLangSel_Click(Workbench& w, int Index);
// The stored language; anything but "0" or "1" means English.
int Read_Stored_Lang(Workbench& w);

} // namespace veltro
