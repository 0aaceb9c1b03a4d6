// The event steps of moving: a component image dragged, and a segment
// dragged on the surface and released.
#include <cmath>
#include <vector>

#include "editor/editor_env.h"
#include "editor/moving.h"
#include "editor/placement.h"
#include "editor/selection.h"
#include "model/mouse_codes.h"

namespace veltro {

namespace {

void follow_terminals(const EditorEnv& w, int comp) {
    const Circuit& c = w.c;
    for (int slot : {3, 1})
        if (c.k_in_use(comp))
            if (const int s = c.k_rec(comp).slot(slot).index; s != 0)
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
    img->Left += std::floor(X / 150);
    img->Top += std::floor(Y / 150);
    Place_Component_Labels(w, i);
    follow_terminals(w, i);
    if (const int p = Partner_Of(c, i)) follow_terminals(w, p);
}

void Drag_Segment(const EditorEnv& w, int Button, int Shift) {
    EditorState& ed = w.ed;
    // A drag keeps the segment it took hold of, whatever the pointer passes.
    if (ed.line_drag != 0 && w.c.line_in_use(ed.drag_line)) ed.hot_line = ed.drag_line;
    if (Button != kMouseLeft || ed.hot_line == 0 || ed.drawing != 0 || w.running != 0 ||
        Shift == kCtrlKey || !w.c.line_in_use(ed.hot_line)) {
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
