#pragma once
// Keeps a wire free of loops with itself: a wire that crosses itself while
// it is drawn is cut back to the crossing, and one that crosses itself after
// a drag is shortened so that the crossing becomes a bend. Crossings of two
// different wires mean nothing.

#include "model/controls.h"

namespace veltro {

struct EditorEnv;

// True when X (horizontal) and Y (vertical) cross strictly inside both.
bool Cross_Lines(const LineCtl& X, const LineCtl& Y);
// Cuts the wire being drawn back where its current elbow crosses it.
void Check_And_Correct_Cross_Lines(const EditorEnv& w);
// Removes the loops that segment line_index makes with its own wire.
void Check_Cross_Lines(const EditorEnv& w, int line_index);

} // namespace veltro
