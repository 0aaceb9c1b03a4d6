#include "editor/surface_events.h"

#include "editor/editor_env.h"
#include "editor/rails.h"

namespace veltro {

void plane_MouseDown(const EditorEnv&, int, int, float, float) {}

// The steps of a move over the surface, in their fixed order; a move outside
// the surface does nothing.
void plane_MouseMove(const EditorEnv& w, int Button, int, float X, float Y) {
    if (!(0 < X && X < w.ui.plane_width && 0 < Y && Y < w.ui.plane_height)) return;
    if (w.ed.drawing == 0 && w.running == 0) Rail_Handle(w, Button, X, Y);
    w.ed.mouse_x = X;
    w.ed.mouse_y = Y;
    // Over the free surface the pointer is the plain one, in both modes.
    w.ui.MousePointer = Pointer::Default;
    w.ed.Color_panel.Visible = false;
    w.ui.Timer1.Enabled = true;
}

void plane_MouseUp(const EditorEnv& w, int, int, float X, float Y) {
    w.ed.start_x = X;
    w.ed.start_y = Y;
}

} // namespace veltro
