#include "app/surface_router.h"

#include "app/fault_pick.h"
#include "app/meter_tool.h"
#include "app/run_panel.h"
#include "app/view_layers.h"
#include "app/workbench.h"
#include "editor/lamp_colour.h"
#include "editor/placement.h"
#include "editor/properties.h"
#include "editor/selection.h"
#include "editor/surface_events.h"
#include "model/mouse_codes.h"
#include "sim/run_session.h"
#include "sim/simulation.h"

namespace veltro {

namespace {

bool Editor_Idle(const Workbench& w) {
    return w.running == 0 && w.ed.drawing == 0 && w.ed.placing_k == 0;
}

// A right press on a marked component keeps the marks and asks for the
// drawing's Edit commands, so that they act on what is marked.
bool Context_Menu_On_Marks(Workbench& w, int Index, int Button, int Shift) {
    if (Button != kMouseRight || Shift != 0 || !Editor_Idle(w) || !Selection_On(w)) return false;
    const ImageCtl* img = w.c.k.find(Index);
    if (img == nullptr || img->BorderStyle != 1) return false;
    w.ui.context_menu = true;
    w.ui.context_lamp = w.c.k_info[Index].k_type == kLamp ? Index : 0;
    w.ed.buttons_held &= ~Button; // its release goes to the menu
    return true;
}

} // namespace

// What a fault box pointed at stays outlined until the next click on the
// drawing.

// While a fault is picked, the click on the drawing chooses it and goes no further.

void Context_Lamp_Colour(Workbench& w) {
    const int i = w.ui.context_lamp;
    if (!Editor_Idle(w) || !w.c.k_in_use(i) || w.c.k_info[i].k_type != kLamp) return;
    Open_Color_Panel(w, i, w.ui.context_x - 0.5f, w.ui.context_y - 0.5f);
}

void SurfaceRouter::k_MouseDown(int Index, int Button, int Shift, float X, float Y) {
    w_.fault_pick.swallow = false;
    if (Fault_Pick_Component(w_, Index)) return;
    w_.c.outline.clear();
    w_.ui.context_menu = false; // asked only by the press that opens it
    w_.ui.context_lamp = 0;
    w_.ed.buttons_held |= Button;
    w_.ui.layers.highlight_k = 0; // a picked contact stays marked until the next press
    if (Context_Menu_On_Marks(w_, Index, Button, Shift)) return;
    if (w_.running != 0 && w_.meter.active) {
        // The probe is set down on the image: twips within it back to grid units.
        if (const ImageCtl* img = w_.c.k.find(Index))
            Meter_Click(w_, img->Left + X / 150.0f, img->Top + Y / 150.0f);
    } else if (w_.running != 0)
        Run_Press(w_, Index, Button);
    else
        k_MouseDown_Edit(w_, Index, Button, Shift);
}

void SurfaceRouter::k_MouseMove(int Index, int Button, int Shift, float X, float Y) {
    if (w_.fault_pick.swallow && Button != 0) return;
    if (Button == 0) w_.ed.buttons_held = 0; // a release went elsewhere
    if (w_.running != 0) {
        if (!w_.meter.active)
            Run_k_MouseMove(w_, Index);
        else if (const ImageCtl* img = w_.c.k.find(Index))
            Meter_Hover(w_, img->Left + X / 150.0f, img->Top + Y / 150.0f);
        // Ctrl held over a coil or lamp asks why it is on or off.
        if (Shift & kCtrlKey)
            Show_Why(w_, Index);
        else
            Hide_Why(w_);
    } else
        k_MouseMove_Edit(w_, Index, Button, Shift, X, Y);
}

void SurfaceRouter::k_MouseUp(int Index, int Button, int Shift, float X, float Y) {
    if (w_.fault_pick.swallow) return;
    w_.ed.buttons_held &= ~Button;
    if (w_.running != 0 && w_.meter.active) return;          // the probe pressed nothing
    if (w_.ui.context_menu && Button == kMouseRight) return; // the menu's own press
    if (w_.running != 0)
        Run_Release(w_, Index, Button);
    else
        k_MouseUp_Edit(w_, Index, Button, Shift, X, Y);
}

void SurfaceRouter::k_Click(int Index) {
    if (w_.fault_pick.swallow) {
        w_.fault_pick.swallow = false;
        return;
    }
    if (w_.running == 0) k_Click_Edit(w_, Index);
}

void SurfaceRouter::Label1_Click(int Index) {
    if (Fault_Pick_Component(w_, Index)) {
        w_.fault_pick.swallow = false;
        return;
    }
    w_.c.outline.clear();
    veltro::Label1_Click(w_, Index);
}

void SurfaceRouter::label2_Click(int Index) {
    w_.c.outline.clear();
    veltro::label2_Click(w_, Index);
}

void SurfaceRouter::plane_MouseDown(int Button, int Shift, float X, float Y) {
    w_.fault_pick.swallow = false;
    if (Fault_Pick_Point(w_, X, Y)) return;
    w_.c.outline.clear();
    w_.ui.context_menu = false; // asked only by the press that opens it
    w_.ui.context_lamp = 0;
    w_.ed.buttons_held |= Button;
    w_.ui.layers.highlight_k = 0;
    if (w_.running != 0 && w_.meter.active) {
        Meter_Click(w_, X, Y);
        return;
    }
    veltro::plane_MouseDown(w_, Button, Shift, X, Y);
    // On the free surface the menu offers Paste and Select All; the press
    // has cleared the marks, as every right press there does.
    if (Button == kMouseRight && Editor_Idle(w_)) {
        w_.ui.context_menu = true;
        w_.ed.buttons_held &= ~Button; // its release goes to the menu
    }
}

void SurfaceRouter::plane_MouseMove(int Button, int Shift, float X, float Y) {
    if (w_.fault_pick.swallow && Button != 0) return;
    if (Button == 0) w_.ed.buttons_held = 0;
    if (w_.running != 0) Hide_Why(w_);
    veltro::plane_MouseMove(w_, Button, Shift, X, Y);
    if (w_.running != 0 && w_.meter.active) Meter_Hover(w_, X, Y);
}

void SurfaceRouter::plane_MouseUp(int Button, int Shift, float X, float Y) {
    if (w_.fault_pick.swallow) {
        w_.fault_pick.swallow = false;
        return;
    }
    w_.ed.buttons_held &= ~Button;
    veltro::plane_MouseUp(w_, Button, Shift, X, Y);
}

void SurfaceRouter::Label10_MouseMove(int Index) {
    veltro::Label10_MouseMove(w_, Index);
}

void SurfaceRouter::Color_panel_MouseMove() {
    veltro::Color_panel_MouseMove(w_);
}

void SurfaceRouter::Label10_MouseDown(int Index, int Button) {
    (void)Button;
    veltro::Label10_MouseDown(w_, Index);
}

void SurfaceRouter::xref_Click(int j) {
    Pick_Contact(w_, j);
}

} // namespace veltro
