#include "editor/surface_events.h"

#include "editor/crossings.h"
#include "editor/drag_tidy.h"
#include "editor/editor_commands.h"
#include "editor/editor_env.h"
#include "editor/frame_marking.h"
#include "editor/hover.h"
#include "editor/lamp_colour.h"
#include "editor/moving.h"
#include "editor/paste.h"
#include "editor/placement.h"
#include "editor/rails.h"
#include "editor/selection.h"
#include "editor/wire_drawing.h"
#include "editor/wire_ends.h"
#include "model/mouse_codes.h"

namespace veltro {

// The steps of a press on the surface, in their fixed order.
void plane_MouseDown(const EditorEnv& w, int Button, int Shift, float X, float Y) {
    // Pasted wires alone have no image under the pointer to take the click.
    if (w.ed.paste.on && w.ed.paste.anchor == 0) {
        if (Button == kMouseLeft) Paste_Set_Down(w);
        return;
    }
    if (Selection_On(w) && Button != kMouseLeft) Deselect(w);
    if (Button != kMouseLeft) return;
    w.ed.wire_open = false;
    w.ed.rail_drag = false;
    const bool free_surface = w.ed.drawing == 0 && !w.c.dot.Visible && w.ed.hot_nd == 0 &&
                              w.ed.hot_line == 0 && !on_rail_handle(w, X, Y) &&
                              !w.ed.Color_panel.Visible;
    Wire_Press(w, X, Y);
    Frame_Press(w, Shift, X, Y, free_surface);
    // A Ctrl-press that started no wire marks what lies under the pointer.
    if (Shift == kCtrlKey && w.ed.drawing == 0 && w.running == 0) Select_Press(w);
}

// The steps of a move over the surface, in their fixed order; a move outside
// the surface does nothing.
void plane_MouseMove(const EditorEnv& w, int Button, int Shift, float X, float Y) {
    if (!(0 < X && X < w.ui.plane_width && 0 < Y && Y < w.ui.plane_height)) return;
    if (w.ed.placing_k != 0) {
        // The component follows the pointer, and that is all a move does
        // now: no rail, open wire or segment is dragged by the same hand.
        Follow_Cursor(w, X, Y);
        w.ed.mouse_x = X;
        w.ed.mouse_y = Y;
        Close_Color_Panel(w);
        return;
    }
    if (w.ed.frame.on) {
        // A frame being dragged out is all a move does.
        Frame_Follow(w, Button, X, Y);
        w.ed.mouse_x = X;
        w.ed.mouse_y = Y;
        return;
    }
    if (w.running == 0) {
        // What lies under the pointer is found at the move itself, so the
        // marker, the preview and a Ctrl-press need no rest first; not while
        // a press drags something (the rail, a segment), whose hold it would
        // move.
        const bool hover =
            w.ed.placing_k == 0 && !w.ed.Color_panel.Visible && (Button == 0 || w.ed.drawing != 0);
        if (hover) Hover_At(w, X, Y);
        Terminal_Marker(w, X, Y);
        Follow_Elbow(w, Button, X, Y);
    } else {
        // In run mode nothing can be wired.
        w.c.dot.Visible = false;
    }
    if (w.ed.drawing != 0 && w.c.set_line_count > 2)
        Check_And_Correct_Cross_Lines(w);
    else if (w.ed.drawing == 0 && w.running == 0)
        Rail_Handle(w, Button, X, Y);
    w.ed.mouse_x = X;
    w.ed.mouse_y = Y;
    Junction_Preview(w);
    Drag_Segment(w, Button, Shift);
    Close_Color_Panel(w);
}

// The steps of a release on the surface, in their fixed order; it reaches
// the surface when the press did, wherever the pointer now is.
void plane_MouseUp(const EditorEnv& w, int, int, float X, float Y) {
    const bool outside = !(0 < X && X < w.ui.plane_width && 0 < Y && Y < w.ui.plane_height);
    if (outside && w.ed.drawing != 0 && w.c.l.exists(w.ed.next_line)) {
        // Moves beyond the edge left the elbow at the last point inside; the
        // wire goes on from there, not from a point it never reached.
        X = w.c.l[w.ed.next_line].X2;
        Y = w.c.l[w.ed.next_line].Y2;
    }
    w.ed.start_x = X;
    w.ed.start_y = Y;
    w.ed.rail_drag = false;
    if (w.ed.frame.on) {
        Frame_Release(w, X, Y);
    } else if (w.ed.drawing != 0) {
        Wire_Release(w, X, Y);
        w.ed.wire_open = w.ed.drawing != 0;
    } else if (w.ed.line_drag != 0) {
        w.ed.line_drag = 0;
        Release_Dragged_Segment(w);
        Tidy_Segment_Drag(w);
    }
}

void k_MouseMove_Edit(const EditorEnv& w, int Index, int Button, int Shift, float X, float Y) {
    if (w.ed.placing_k == 0) return k_Drag(w, Index, Button, Shift, X, Y);
    // The component being placed lies under the pointer; it follows the
    // pointer as if the move had reached the surface.
    if (Index != w.ed.placed_k) return;
    const ImageCtl* img = w.c.k.find(Index);
    if (!img) return;
    plane_MouseMove(w, Button, Shift, img->Left + X / 150.0f, img->Top + Y / 150.0f);
}

void k_MouseUp_Edit(const EditorEnv& w, int Index, int Button, int, float, float) {
    if (w.ed.drawing != 0 || w.ed.placing_k != 0 || !w.c.k_in_use(Index)) return;
    Tidy_Component_Release(w, Index);
    if (Button == kMouseRight && w.c.k_info[Index].k_type == kLamp) Open_Color_Panel(w, Index);
}

} // namespace veltro
