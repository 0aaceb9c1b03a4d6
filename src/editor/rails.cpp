#include "editor/rails.h"

#include <utility>

#include "editor/editor_env.h"
#include "model/mouse_codes.h"

namespace veltro {

namespace {

bool On_Handle(const LineCtl& right, float X, float Y) {
    return right.X1 - 1 < X && X < right.X1 + 1 && right.Y2 - 1 < Y && Y < right.Y2 + 1;
}

// Every wire with an end on the right rail keeps reaching it, whichever of
// its segment's ends that is (a reversed wire has it at the first end).
void Follow_Right_Rail(Circuit& c) {
    const float x = c.r[1].X1;
    for (std::int16_t e : c.r1_lines) {
        if (e == 0 || !c.line_in_use(e)) continue;
        LineCtl* seg = c.l.find(e);
        if (seg == nullptr) continue;
        const Eleman& rec = std::as_const(c).line_rec(e);
        if (rec.slot3.is(1, kKindRightRail)) seg->X2 = x;
        if (rec.slot1.is(1, kKindRightRail)) seg->X1 = x;
    }
}

} // namespace

void Rail_Handle(const EditorEnv& w, int Button, float X, float Y) {
    Circuit& c = w.c;
    LineCtl& left = c.r[0];
    LineCtl& right = c.r[1];
    if (!On_Handle(right, X, Y)) {
        w.ed.plane_pointer = Pointer::Default;
        c.Shape1.Visible = false;
        return;
    }
    w.ed.plane_pointer = Pointer::SizeNWSE;
    c.Shape1.Left = left.X1;
    c.Shape1.Top = left.Y1;
    c.Shape1.Width = right.X1 - left.X1;
    c.Shape1.Height = left.Y2 - left.Y1;
    c.Shape1.Visible = true;
    if (Button != kMouseLeft || !(Y > static_cast<float>(w.ed.rung_y_max) + 1) || !(X > 10)) return;
    left.Y2 = Y;
    Circuit::Move_Line(right, X, left.Y1, X, Y);
    c.Shape1.Width = X - left.X1;
    c.Shape1.Height = Y - left.Y1;
    Follow_Right_Rail(c);
    // The file stores the rails, so a resized ladder is an unsaved change.
    w.mark.Mark_Changed();
}

} // namespace veltro
