#pragma once
// Placing a component from the tool bar: it follows the pointer on the grid
// until a click on its image sets it down.

namespace veltro {

struct EditorEnv;

// Tool bar buttons 7..16: creates a component of type TYP (1..10) and starts
// placing it.
void Button_Kontak(const EditorEnv& w, int TYP);
// The first step of the surface's mouse move: the component being placed
// snaps to the grid cell under (X, Y).
void Follow_Cursor(const EditorEnv& w, float X, float Y);
// The edit-mode click on a component image: sets the placed component down.
void k_Click_Edit(const EditorEnv& w, int Index);

// Moves component i's labels and lamp disc to their places beside its image.
void Place_Component_Labels(const EditorEnv& w, int i);

} // namespace veltro
