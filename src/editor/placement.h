#pragma once
// Placing a component from the tool bar: it follows the pointer on the grid
// until a click on its image sets it down.

namespace veltro {

struct EditorEnv;
class Circuit;

// Tool bar buttons 7..16: creates a component of type TYP (1..10) and starts
// placing it.
void Button_Kontak(const EditorEnv& w, int TYP);
// The first step of the surface's mouse move: the component being placed
// snaps to the grid cell under (X, Y).
void Follow_Cursor(const EditorEnv& w, float X, float Y);
// The edit-mode click on a component image: sets the placed component down.
void k_Click_Edit(const EditorEnv& w, int Index);

// How many component indices Load_K can still hand out.
int Free_Component_Indices(const Circuit& c);
// The tool bar's component buttons, which are off while something follows the pointer.
void Set_Component_Buttons(const EditorEnv& w, bool enabled);
// What the pointer was on before a placement or paste began is left behind:
// the moves that follow belong to what is placed.
void Forget_Hover(const EditorEnv& w);

// Moves component i's labels and lamp disc to their places beside its image.
void Place_Component_Labels(const EditorEnv& w, int i);

} // namespace veltro
