#include "editor/rails.h"

#include <algorithm>
#include <utility>

#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "editor/segment_ops.h"
#include "model/mouse_codes.h"
#include "model/program_info.h"

namespace veltro {

namespace {

// Widened by e each side for a fingertip.
bool On_Handle(const LineCtl& right, float X, float Y, float e) {
    return right.X1 - 1 - e < X && X < right.X1 + 1 + e && right.Y2 - 1 - e < Y &&
           Y < right.Y2 + 1 + e;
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

// The height at which segment e ends on rail r (0 left, 1 right).
float rail_end_y(const Circuit& c, int e, int r) {
    const LineCtl& l = c.l[e];
    return c.line_rec(e).slot3.is(r, kKindLeftRail + r) ? l.Y2 : l.Y1;
}

// Which end of segment s touches `what`: 1 or 3, 0 for neither.
int end_at(const Circuit& c, int s, const EndRef& what) {
    const Eleman& r = c.line_rec(s);
    return r.slot3 == what ? 3 : r.slot1 == what ? 1 : 0;
}

EndRef seg(int i) {
    return EndRef{static_cast<std::int16_t>(i), kKindSegment};
}

// The segment at the other end of s from `end`, 0 when that is no segment.
int beyond(const Circuit& c, int s, int end) {
    const EndRef& r = c.line_rec(s).slot(4 - end);
    return r.kindInt() == kKindSegment && c.line_in_use(r.index) ? r.index : 0;
}

// A wire that runs along the rail's line to reach it would be pulled aslant
// by a sideways move: a segment of no length at the rail takes the rail's
// end instead, and stretches as the rail moves, as a wire reaching it
// across does. False (the rail keeps its x) when the table is full; the
// message comes once a press.
bool peel_off(const EditorEnv& w, std::size_t pos, bool tell) {
    Circuit& c = w.c;
    const int s = c.r1_lines[pos];
    if (s == 0 || !c.line_in_use(s)) return true;
    const LineCtl& l = c.l[s];
    if (l.X1 != l.X2 || l.Y1 == l.Y2) return true;
    const EndRef rail{1, kKindRightRail};
    const int at_rail = end_at(c, s, rail);
    if (at_rail == 0) return true;
    const int z = c.Load_Line();
    if (z == 0 || !c.Create_Line_Record(z)) {
        if (z != 0) c.Del_Line(z);
        if (tell) w.desktop.message(Editor_Text(EditorText::LineTableFull, w.texts), kAppTitle);
        return false;
    }
    LineCtl& hinge = c.l[z];
    hinge.X1 = hinge.X2 = at_rail == 3 ? l.X2 : l.X1;
    hinge.Y1 = hinge.Y2 = at_rail == 3 ? l.Y2 : l.Y1;
    c.line_rec(z).slot1 = seg(s);
    c.line_rec(z).slot3 = rail;
    c.line_rec(s).slot(at_rail) = seg(z);
    c.r1_lines[pos] = static_cast<std::int16_t>(z);
    Finished_Look(w, z);
    return true;
}

// How far left the rail may go: not past the leg of a jog, or of a wire
// along its line, whose height lies beyond the rail's ends, where the leg
// could not reach the rail; none further left than it stands.
float jog_limit(const Circuit& c, std::size_t pos, float top, float foot) {
    constexpr float kNone = -1e9f;
    const int s = c.r1_lines[pos];
    const int at_rail = s != 0 && c.line_in_use(s) ? end_at(c, s, EndRef{1, kKindRightRail}) : 0;
    if (at_rail == 0) return kNone;
    const auto upright = [&](int i) { return c.l[i].X1 == c.l[i].X2 && c.l[i].Y1 != c.l[i].Y2; };
    const int v = upright(s) ? s : beyond(c, s, at_rail);
    if (v == 0 || c.l[v].X1 != c.l[v].X2) return kNone;
    const int a = beyond(c, v, v == s ? at_rail : end_at(c, v, seg(s)));
    if (a == 0 || c.l[a].Y1 != c.l[a].Y2) return kNone;
    const float y = c.l[a].Y1;
    return y < top || y > foot ? std::min(c.l[v].X1, c.r[1].X1) : kNone;
}

// A wire that reaches the rail through a jog (a horizontal stub after a
// vertical leg) would run beyond the rail and back once the rail passes
// that leg: the stub and the leg go, and the horizontal leg before them
// reaches the rail at its own height. False when there is no such jog.
bool pull_back(const EditorEnv& w, std::size_t pos) {
    Circuit& c = w.c;
    const int s = c.r1_lines[pos];
    const float x = c.r[1].X1;
    const EndRef rail{1, kKindRightRail};
    const int at_rail = s != 0 && c.line_in_use(s) ? end_at(c, s, rail) : 0;
    const int v = at_rail != 0 ? beyond(c, s, at_rail) : 0;
    if (v == 0 || c.l[v].X1 != c.l[v].X2 || c.l[v].X1 < x) return false;
    const int v_at_s = end_at(c, v, seg(s));
    const int a = v_at_s != 0 ? beyond(c, v, v_at_s) : 0;
    const int a_at_v = a != 0 ? end_at(c, a, seg(v)) : 0;
    if (a_at_v == 0 || c.l[a].Y1 != c.l[a].Y2) return false;
    LineCtl& leg = c.l[a];
    if (!((a_at_v == 3 ? leg.X1 : leg.X2) < x)) return false;   // it would run backwards
    if (leg.Y1 < c.r[1].Y1 || leg.Y1 > c.r[1].Y2) return false; // it would miss the rail
    (a_at_v == 3 ? leg.X2 : leg.X1) = x;
    c.line_rec(a).slot(a_at_v) = rail;
    c.r1_lines[pos] = static_cast<std::int16_t>(a);
    Discard_Line(w, v);
    Discard_Line(w, s);
    if (leg.Y1 > static_cast<float>(w.ed.rung_y_max)) w.ed.rung_y_max = round_even(leg.Y1);
    return true;
}

} // namespace

bool on_rail_handle(const EditorEnv& w, float X, float Y) {
    return On_Handle(w.c.r[1], X, Y, w.ed.widen(1));
}

void Rail_Handle(const EditorEnv& w, int Button, float X, float Y) {
    Circuit& c = w.c;
    LineCtl& left = c.r[0];
    LineCtl& right = c.r[1];
    if (!On_Handle(right, X, Y, w.ed.widen(1))) {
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
    if (Button != kMouseLeft) w.ed.rail_drag = false;
    // A segment dragged past the handle keeps the press: moving the rail
    // as well would pull the segment's hinge at the rail aslant.
    if (Button != kMouseLeft || w.ed.drag_line != 0 ||
        !(Y > static_cast<float>(w.ed.rung_y_max) + 1) || !(X > 10))
        return;
    // The foot rises past no wire's end on either rail (an end that a
    // component's move took below it already waits for it to come down).
    for (int r = 0; r <= 1; ++r)
        for (std::int16_t e : r == 0 ? c.r0_lines : c.r1_lines) {
            const float end = e != 0 && c.line_in_use(e) ? rail_end_y(c, e, r) : 0;
            if (end <= c.r[r].Y2 && end > Y) return;
        }
    const bool pressed_now = !w.ed.rail_drag;
    w.ed.rail_drag = true;
    for (std::size_t pos = 0; pos < c.r1_lines.size(); ++pos)
        X = std::max(X, jog_limit(c, pos, left.Y1, Y));
    for (std::size_t pos = 0; X != right.X1 && pos < c.r1_lines.size(); ++pos)
        if (!peel_off(w, pos, pressed_now)) X = right.X1;
    left.Y2 = Y;
    Circuit::Move_Line(right, X, left.Y1, X, Y);
    c.Shape1.Width = X - left.X1;
    c.Shape1.Height = Y - left.Y1;
    Follow_Right_Rail(c);
    for (std::size_t pos = 0; pos < c.r1_lines.size(); ++pos)
        while (pull_back(w, pos)) {
        }
    // The file stores the rails, so a resized ladder is an unsaved change.
    w.mark.Mark_Changed();
}

} // namespace veltro
