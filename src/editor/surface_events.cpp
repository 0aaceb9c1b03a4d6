#include "editor/surface_events.h"

#include "app/workbench.h"
#include "sim/simulation.h"

namespace veltro {

void k_MouseDown(Workbench& w, int Index, int Button, int, float, float) {
    if (w.running != 0) Run_k_MouseDown(w, Index, Button);
}

void k_MouseMove(Workbench& w, int Index, int, int, float, float) {
    if (w.running != 0) Run_k_MouseMove(w, Index);
}

void k_MouseUp(Workbench& w, int Index, int Button, int, float, float) {
    if (w.running != 0) Run_k_MouseUp(w, Index, Button);
}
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
