#pragma once
// The drawing surface's own handlers in edit mode. Positions are grid units.

namespace veltro {

struct EditorEnv;

void plane_MouseDown(const EditorEnv& w, int Button, int Shift, float X, float Y);
void plane_MouseMove(const EditorEnv& w, int Button, int Shift, float X, float Y);
void plane_MouseUp(const EditorEnv& w, int Button, int Shift, float X, float Y);

} // namespace veltro
