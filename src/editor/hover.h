#pragma once
// Which one thing lies under the pointer: a junction, a component or a
// finished segment, re-evaluated on every tick of Timer1, and the preview
// dot where a wire being drawn would split the segment under the pointer.

namespace veltro {

struct EditorEnv;

// One hover tick (Timer1).
void Line_Nd(const EditorEnv& w);
// The hover evaluation at a move of the pointer to (X, Y), so that what it
// is on shows at once rather than at the next tick: as many ticks as it
// takes to let go of what it left and find what it came to.
void Hover_At(const EditorEnv& w, float X, float Y);
// The junction preview step of the surface's mouse move.
void Junction_Preview(const EditorEnv& w);
// Sets to 0 every hover index whose object no longer exists.
void Forget_Discarded(const EditorEnv& w);

} // namespace veltro
