#include "app/surface_router.h"

#include "app/workbench.h"
#include "editor/surface_events.h"
#include "sim/simulation.h"

namespace veltro {

void SurfaceRouter::k_MouseDown(int Index, int Button, int, float, float) {
    if (w_.running != 0) Run_k_MouseDown(w_, Index, Button);
}

void SurfaceRouter::k_MouseMove(int Index, int, int, float, float) {
    if (w_.running != 0) Run_k_MouseMove(w_, Index);
}

void SurfaceRouter::k_MouseUp(int Index, int Button, int, float, float) {
    if (w_.running != 0) Run_k_MouseUp(w_, Index, Button);
}

void SurfaceRouter::k_Click(int) {}
void SurfaceRouter::Label1_Click(int) {}
void SurfaceRouter::label2_Click(int) {}

void SurfaceRouter::plane_MouseDown(int Button, int Shift, float X, float Y) {
    veltro::plane_MouseDown(w_, Button, Shift, X, Y);
}

void SurfaceRouter::plane_MouseMove(int Button, int Shift, float X, float Y) {
    veltro::plane_MouseMove(w_, Button, Shift, X, Y);
}

void SurfaceRouter::plane_MouseUp(int Button, int Shift, float X, float Y) {
    veltro::plane_MouseUp(w_, Button, Shift, X, Y);
}

} // namespace veltro
