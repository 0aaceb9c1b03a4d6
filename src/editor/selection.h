#pragma once
// Marking components, wires and junctions with Ctrl-presses. The marks are
// the drawn looks themselves (red segments and junctions, a component's
// border); the Delete button's enabled state says that marks may exist.

#include "editor/terminals.h"

namespace veltro {

struct EditorEnv;

// True while marks may exist.
bool Selection_On(const EditorEnv& w);

// Marks the whole wire that holds segment line_index.
void Select_Lines(const EditorEnv& w, int line_index);
// Clears every mark; nothing happens while the flag is off.
void Deselect(const EditorEnv& w);

// A Ctrl-press on component i: its border and the wires at its terminals,
// and those at its partner's terminals.
void Select_Component(const EditorEnv& w, int i);
// Junction i with all its wires, the junction as large as the hover makes it.
void Select_Junction(const EditorEnv& w, int i);
// A Ctrl left press on the surface: the junction or segment under the
// pointer with all its wires, or only the flag.
void Select_Press(const EditorEnv& w);

// The edit-mode press on a component image: Ctrl alone marks it, any other
// press clears the marks.
void k_MouseDown_Edit(const EditorEnv& w, int Index, int Button, int Shift);

} // namespace veltro
