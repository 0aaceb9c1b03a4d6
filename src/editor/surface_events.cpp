#include "editor/surface_events.h"

#include "app/workbench.h"

namespace veltro {

void k_MouseDown(Workbench&, int, int, int, float, float) {}
void k_MouseMove(Workbench&, int, int, int, float, float) {}
void k_MouseUp(Workbench&, int, int, int, float, float) {}
void k_Click(Workbench&, int) {}
void Label1_Click(Workbench&, int) {}
void label2_Click(Workbench&, int) {}

void plane_MouseDown(Workbench&, int, int, float, float) {}

void plane_MouseMove(Workbench& w, int, int, float, float) {
    // Over the free surface the pointer is the plain one, in both modes.
    w.ui.MousePointer = Pointer::Default;
}

void plane_MouseUp(Workbench&, int, int, float, float) {}

} // namespace veltro
