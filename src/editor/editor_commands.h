#pragma once

namespace veltro {

class Workbench;

// Places a component of type TYP (1..10).
void Button_Kontak(Workbench& w, int TYP);
// Deletes what is selected.
void Button_del(Workbench& w);
// Clears every selection mark.
void Deselect(Workbench& w);
// Hover tracking (Timer1).
void Line_Nd(Workbench& w);

} // namespace veltro
