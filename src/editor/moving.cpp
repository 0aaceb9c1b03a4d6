// Move_Object: re-routing a terminal segment after its component moved, and
// moving a segment sideways to the pointer.
#include "editor/moving.h"

#include "editor/editor_env.h"
#include "editor/segment_ops.h"
#include "editor/selection.h"
#include "editor/terminals.h"
#include "model/program_info.h"

namespace veltro {

namespace {

enum class Axis { Horizontal, Vertical, None };

Axis own_axis(const LineCtl& l) {
    if (l.Y1 == l.Y2 && l.X1 != l.X2) return Axis::Horizontal;
    if (l.X1 == l.X2 && l.Y1 != l.Y2) return Axis::Vertical;
    return Axis::None;
}

bool zero_length(const LineCtl& l) {
    return l.X1 == l.X2 && l.Y1 == l.Y2;
}

// The axis a terminal segment keeps. A zero-length one has none of its own;
// wires alternate, so it takes the axis across that of the nearest segment
// with a length, walking away from the terminal through `far_slot`. (Left
// as it is, it would stay behind and leave the terminal.)
Axis kept_axis(const Circuit& c, int s, int far_slot) {
    bool across = false;
    for (int steps = 0; c.line_in_use(s) && steps <= kMaxIndex; ++steps) {
        const LineCtl& l = c.l[s];
        if (!zero_length(l)) {
            const Axis a = own_axis(l);
            if (a == Axis::None || !across) return a;
            return a == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
        }
        const EndRef& next = c.line_rec(s).slot(far_slot);
        // The wire has shrunk to the point of what it ends on; either axis
        // unfolds it into a corner there.
        if (next.kindInt() != kKindSegment) return Axis::Horizontal;
        s = next.index;
        across = !across;
    }
    return Axis::None;
}

bool is_segment(const EndRef& r) {
    return r.kindInt() == kKindSegment;
}

// Whether the segment through `r` can be stretched across `axis`: a
// neighbour running along the same axis (a wire folded back on itself, as
// a file's whole-number heights can leave one) would turn slanted, so it
// needs a hinge of its own.
bool needs_hinge(const Circuit& c, const EndRef& r, Axis axis) {
    if (!is_segment(r) || !c.line_in_use(r.index)) return true;
    return axis != Axis::None && own_axis(c.l[r.index]) == axis;
}

// The terminal point of S on component T; false when T holds no S.
bool terminal_point(const Circuit& c, int T, int S, float& tx, float& ty) {
    const Eleman& k = c.k_rec(T);
    const bool right = k.slot3.is(S, kKindSegment);
    if (!right && !k.slot1.is(S, kKindSegment)) return false;
    return terminal_xy(c, T, right, tx, ty);
}

void follow_terminal(const EditorEnv& w, int T, int S) {
    Circuit& c = w.c;
    float tx = 0, ty = 0;
    if (!c.line_in_use(S) || !c.k_in_use(T) || !terminal_point(c, T, S, tx, ty)) {
        w.desktop.message("Design Error: k'ya line baglanmamis ama beraber haraket etmek isteniyor",
                          kAppTitle);
        return;
    }
    const bool ends = c.line_rec(S).slot3.is(T, kKindComponent);
    if (!ends && !c.line_rec(S).slot1.is(T, kKindComponent)) {
        w.desktop.message("Moving Error: kaydirma referasninda hata var-k lye baglanmamis",
                          kAppTitle);
        return;
    }
    const int far_slot = ends ? 1 : 3;
    const Axis axis = kept_axis(c, S, far_slot);
    if (needs_hinge(c, c.line_rec(S).slot(far_slot), own_axis(c.l[S])))
        Add_Zero_Line(w, ends ? 1 : 2, S);
    const EndRef far = c.line_rec(S).slot(far_slot);
    if (!is_segment(far) || !c.line_in_use(far.index)) return; // no room for the hinge
    LineCtl& s = c.l[S];
    LineCtl& n = c.l[far.index];
    if (axis == Axis::Horizontal) {
        s.Y1 = s.Y2 = ty;
        (ends ? s.X2 : s.X1) = tx;
        (ends ? n.Y2 : n.Y1) = ty;
    } else if (axis == Axis::Vertical) {
        s.X1 = s.X2 = tx;
        (ends ? s.Y2 : s.Y1) = ty;
        (ends ? n.X2 : n.X1) = tx;
    }
}

void follow_pointer(const EditorEnv& w, int S) {
    Circuit& c = w.c;
    if (!c.line_in_use(S)) return;
    face_own_terminals(c, S);
    const Axis axis = own_axis(c.l[S]);
    if (needs_hinge(c, c.line_rec(S).slot3, axis)) Add_Zero_Line(w, 2, S);
    if (needs_hinge(c, c.line_rec(S).slot1, axis)) Add_Zero_Line(w, 1, S);
    const EndRef prev = c.line_rec(S).slot1, next = c.line_rec(S).slot3;
    if (!is_segment(prev) || !is_segment(next) || !c.line_in_use(prev.index) ||
        !c.line_in_use(next.index))
        return; // no room for the hinges
    LineCtl& s = c.l[S];
    LineCtl& p = c.l[prev.index];
    LineCtl& n = c.l[next.index];
    const float mx = w.ed.mouse_x, my = w.ed.mouse_y;
    switch (axis) {
    case Axis::Horizontal:
        s.Y1 = s.Y2 = my;
        n.Y1 = my;
        p.Y2 = my;
        break;
    case Axis::Vertical:
        s.X1 = s.X2 = mx;
        n.X1 = mx;
        p.X2 = mx;
        break;
    case Axis::None:
        break;
    }
}

} // namespace

void Move_Object(const EditorEnv& w, int TYP, int T_index, int line_index) {
    if (TYP == kKindComponent)
        follow_terminal(w, T_index, line_index);
    else if (TYP == 0 && T_index == 0)
        follow_pointer(w, line_index);
    else
        w.desktop.message("Moving Error: kaydirmada sorun var", kAppTitle);
}

} // namespace veltro
