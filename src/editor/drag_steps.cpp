// The event steps of moving: a component image dragged, and a segment
// dragged on the surface and released.
#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/editor_env.h"
#include "editor/moving.h"
#include "editor/placement.h"
#include "editor/selection.h"
#include "model/mouse_codes.h"

namespace veltro {

namespace {

int segment_in(const Circuit& c, const EndRef& r) {
    return r.kindInt() == kKindSegment && c.line_in_use(r.index) ? r.index : 0;
}

bool among(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// A wire from a terminal of the moving component to another terminal of it
// or of its partner moves with it whole: both its ends follow by the same
// step, so no stub or hinge is needed. Returns the terminal segments moved.
std::vector<int> carry_own_wires(const EditorEnv& w, const std::vector<int>& comps, float dx,
                                 float dy) {
    Circuit& c = w.c;
    std::vector<int> carried;
    for (int comp : comps) {
        for (int slot : {3, 1}) {
            const int s = segment_in(c, c.k_rec(comp).slot(slot));
            if (s == 0 || among(carried, s) || !c.Find_Set_Line(s)) continue;
            const std::vector<int> wire(c.set_line.begin(), c.set_line.begin() + c.set_line_count);
            c.set_line_count = 0;
            const EndRef& head = c.line_rec(wire.front()).slot1;
            const EndRef& tail = c.line_rec(wire.back()).slot3;
            if (head.kindInt() != kKindComponent || tail.kindInt() != kKindComponent ||
                !among(comps, head.index) || !among(comps, tail.index))
                continue;
            for (int t : wire) {
                LineCtl& l = c.l[t];
                l.X1 += dx, l.X2 += dx, l.Y1 += dy, l.Y2 += dy;
            }
            carried.push_back(wire.front());
            carried.push_back(wire.back());
        }
    }
    return carried;
}

void follow_terminals(const EditorEnv& w, int comp, const std::vector<int>& carried) {
    const Circuit& c = w.c;
    for (int slot : {3, 1})
        if (c.k_in_use(comp))
            if (const int s = c.k_rec(comp).slot(slot).index; s != 0 && !among(carried, s))
                Move_Object(w, kKindComponent, comp, s);
}

} // namespace

void k_Drag(const EditorEnv& w, int i, int Button, int Shift, float X, float Y) {
    Circuit& c = w.c;
    ImageCtl* img = c.k.find(i);
    if (w.running != 0 || w.ed.drawing != 0 || !img || !c.k_in_use(i)) return;
    if (50 < X && X < 250 && 50 < Y && Y < 250 && c.dot.Visible) c.dot.Visible = false;
    if (Button != kMouseLeft || c.dot.Visible || Shift == kCtrlKey) return;
    w.mark.Mark_Changed();
    const float dx = std::floor(X / 150), dy = std::floor(Y / 150);
    img->Left += dx;
    img->Top += dy;
    Place_Component_Labels(w, i);
    const int p = Partner_Of(c, i);
    const std::vector<int> carried =
        carry_own_wires(w, p ? std::vector{i, p} : std::vector{i}, dx, dy);
    follow_terminals(w, i, carried);
    if (p) follow_terminals(w, p, carried);
}

void Drag_Segment(const EditorEnv& w, int Button, int Shift) {
    EditorState& ed = w.ed;
    // A drag keeps the segment it took hold of, whatever the pointer passes.
    if (ed.line_drag != 0 && w.c.line_in_use(ed.drag_line)) ed.hot_line = ed.drag_line;
    if (Button != kMouseLeft || ed.hot_line == 0 || ed.drawing != 0 || w.running != 0 ||
        Shift == kCtrlKey || ed.rail_drag || !w.c.line_in_use(ed.hot_line)) {
        w.ui.MousePointer = Pointer::Default;
        return;
    }
    Move_Object(w, 0, 0, ed.hot_line);
    ed.line_drag = -1;
    ed.drag_line = ed.hot_line;
    // The file stores where the segment lies, as for a component drag.
    w.mark.Mark_Changed();
    const LineCtl& s = w.c.l[ed.hot_line];
    w.ui.MousePointer = s.X1 != s.X2 ? Pointer::SizeNS : Pointer::SizeWE;
}

void Release_Dragged_Segment(const EditorEnv& w) {
    EditorState& ed = w.ed;
    if (w.c.line_in_use(ed.drag_line)) ed.hot_line = ed.drag_line;
    ed.drag_line = 0;
}

} // namespace veltro
