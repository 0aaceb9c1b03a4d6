#pragma once
// Deleting what is marked: whole wires, junctions and components with
// everything that refers to them, keeping every table two-sided.

namespace veltro {

struct EditorEnv;

// The Delete key and the tool bar's Delete button.
void Button_del(const EditorEnv& w);
// Removes the wire that holds segment line_index and detaches both its ends.
void Erase_Lines(const EditorEnv& w, int line_index);
// Dissolves every junction that has exactly two segments left.
void Clear_Unused_Nodes(const EditorEnv& w);
// The same for junction i alone.
void Dissolve_Junction(const EditorEnv& w, int i);

} // namespace veltro
