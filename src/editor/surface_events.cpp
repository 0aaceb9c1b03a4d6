#include "editor/surface_events.h"

#include "editor/editor_env.h"

namespace veltro {

void plane_MouseDown(const EditorEnv&, int, int, float, float) {}

void plane_MouseMove(const EditorEnv& w, int, int, float, float) {
    // Over the free surface the pointer is the plain one, in both modes.
    w.ui.MousePointer = Pointer::Default;
}

void plane_MouseUp(const EditorEnv&, int, int, float, float) {}

} // namespace veltro
