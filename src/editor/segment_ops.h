#pragma once
// The operations that keep the connection records consistent when a wire
// changes shape: re-pointing an end, removing a zero-length segment, and
// splitting a stub and a hinge off a segment that is about to be dragged.

namespace veltro {

struct EditorEnv;

// In the object of kind TYP and index T_index, the reference to segment
// old_l becomes one to new_l; new_l = 0 removes it.
void Change_Line(const EditorEnv& w, int TYP, int T_index, int old_l, int new_l);
// Removes the zero-length segment line_index and joins what its ends touched.
void Zero_Line(const EditorEnv& w, int line_index);
// At end `side` (1 first, 2 second) of segment line_index inserts a stub of
// 0.3 units and a zero-length hinge.
void Add_Zero_Line(const EditorEnv& w, int side, int line_index);

// Discards segment i with its record, and forgets it as the hovered one.
void Discard_Line(const EditorEnv& w, int i);
// Gives a segment the look of a finished wire.
void Finished_Look(const EditorEnv& w, int i);

} // namespace veltro
