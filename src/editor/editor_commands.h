#pragma once

namespace veltro {

struct EditorEnv;

// Places a component of type TYP (1..10).
void Button_Kontak(const EditorEnv& w, int TYP);
// Deletes what is selected.
void Button_del(const EditorEnv& w);
// Clears every selection mark.
void Deselect(const EditorEnv& w);
// Hover tracking (Timer1).
void Line_Nd(const EditorEnv& w);

} // namespace veltro
