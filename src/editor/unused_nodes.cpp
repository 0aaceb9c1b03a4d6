// Clear_Unused_Nodes: a junction left with two segments is no junction; the
// two wires become one, straight or with a bend.
#include "editor/deletion.h"
#include "editor/editor_env.h"
#include "editor/segment_ops.h"

namespace veltro {

namespace {

void reverse(Circuit& c, int s) {
    Eleman& e = c.line_rec(s);
    std::swap(e.slot1, e.slot3);
    LineCtl& l = c.l[s];
    std::swap(l.X1, l.X2);
    std::swap(l.Y1, l.Y2);
}

// Reverses segment s and then each following one through `slot` (3 walks
// back, 1 walks ahead) of the segment just reversed.
void reverse_wire(Circuit& c, int s, int slot) {
    for (int steps = 0; c.line_in_use(s) && steps <= kMaxIndex; ++steps) {
        reverse(c, s);
        const EndRef& next = c.line_rec(s).slot(slot);
        if (next.kindInt() != kKindSegment) return;
        s = next.index;
    }
}

// The bend at a dissolved junction. Ends drawn to a junction may lie a
// rounding error apart; the corner takes the vertical segment's x and the
// horizontal one's y, so both keep their axis and meet exactly.
void corner(float& ax, float& ay, bool a_horizontal, float& bx, float& by) {
    if (a_horizontal) {
        ax = bx;
        by = ay;
    } else {
        bx = ax;
        ay = by;
    }
}

EndRef seg(int i) {
    return EndRef{static_cast<std::int16_t>(i), kKindSegment};
}

void join(const EditorEnv& w, int i, int A, int B) {
    Circuit& c = w.c;
    const Eleman a = c.line_rec(A), b = c.line_rec(B);
    if (a.slot3 == b.slot3)
        reverse_wire(c, A, 3);
    else if (a.slot1 == b.slot1)
        reverse_wire(c, A, 1);
    const LineCtl &la = c.l[A], &lb = c.l[B];
    const bool in_line = (la.X1 == la.X2 && lb.X1 == lb.X2) || (la.Y1 == la.Y2 && lb.Y1 == lb.Y2);
    const bool a_ends_here = c.line_rec(A).slot3.is(i, kKindJunction);
    if (in_line) {
        LineCtl& l = c.l[A];
        const EndRef far = a_ends_here ? c.line_rec(B).slot3 : c.line_rec(B).slot1;
        if (a_ends_here) {
            c.line_rec(A).slot3 = far;
            l.X2 = c.l[B].X2, l.Y2 = c.l[B].Y2;
        } else {
            c.line_rec(A).slot1 = far;
            l.X1 = c.l[B].X1, l.Y1 = c.l[B].Y1;
        }
        Change_Line(w, far.kindInt(), far.index, B, A);
        Discard_Line(w, B);
    } else if (a_ends_here) {
        c.line_rec(A).slot3 = seg(B);
        c.line_rec(B).slot1 = seg(A);
        corner(c.l[A].X2, c.l[A].Y2, la.Y1 == la.Y2, c.l[B].X1, c.l[B].Y1);
    } else {
        c.line_rec(A).slot1 = seg(B);
        c.line_rec(B).slot3 = seg(A);
        corner(c.l[A].X1, c.l[A].Y1, la.Y1 == la.Y2, c.l[B].X2, c.l[B].Y2);
    }
}

// A zero-length segment at the junction has no direction to join by; where
// a segment lies behind it, it goes first and that segment meets the
// junction instead (as a file's whole-number heights can leave a stub).
void drop_zero_ends(const EditorEnv& w, int i) {
    Circuit& c = w.c;
    const NodeLines& list = c.nd_lines[static_cast<std::size_t>(i)];
    for (int m = 0; m < 2 && list.count == 2; ++m) {
        const int s = list.lines[static_cast<std::size_t>(m)];
        if (!c.line_in_use(s)) continue;
        const LineCtl& l = c.l[s];
        const Eleman& e = c.line_rec(s);
        const EndRef& behind = e.slot1.is(i, kKindJunction) ? e.slot3 : e.slot1;
        if (l.X1 == l.X2 && l.Y1 == l.Y2 && behind.kindInt() == kKindSegment) Zero_Line(w, s);
    }
}

} // namespace

void Dissolve_Junction(const EditorEnv& w, int i) {
    Circuit& c = w.c;
    const NodeLines& list = c.nd_lines[static_cast<std::size_t>(i)];
    if (list.count != 2) return;
    drop_zero_ends(w, i);
    const int A = list.lines[0], B = list.lines[1];
    if (!c.line_in_use(A) || !c.line_in_use(B) || A == B) return;
    join(w, i, A, B);
    c.Release_Nd(i);
    if (w.ed.hot_nd == i) w.ed.hot_nd = 0;
}

void Clear_Unused_Nodes(const EditorEnv& w) {
    for (int i = 1; i <= w.c.nd_top(); ++i)
        Dissolve_Junction(w, i);
}

} // namespace veltro
