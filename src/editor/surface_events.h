#pragma once
// The drawing surface's own handlers in edit mode, and the edit-mode share
// of the component images' events. Surface positions are grid units; image
// positions are twips from the image's top-left corner.

namespace veltro {

struct EditorEnv;

void plane_MouseDown(const EditorEnv& w, int Button, int Shift, float X, float Y);
void plane_MouseMove(const EditorEnv& w, int Button, int Shift, float X, float Y);
void plane_MouseUp(const EditorEnv& w, int Button, int Shift, float X, float Y);

void k_MouseMove_Edit(const EditorEnv& w, int Index, int Button, int Shift, float X, float Y);
void k_MouseUp_Edit(const EditorEnv& w, int Index, int Button, int Shift, float X, float Y);

} // namespace veltro
