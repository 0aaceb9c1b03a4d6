#include "editor/wire_ends.h"

#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "editor/end_draw.h"
#include "editor/heights.h"
#include "editor/segment_ops.h"
#include "editor/terminals.h"
#include "editor/wire_drawing.h"
#include "model/program_info.h"

namespace veltro {

namespace {

// No: the first target that applied refused the wire; Missed: none applied.
enum class Ended { No, Yes, Missed };

// How far from a terminal's point a release that met no target still ends
// the wire there.
constexpr float kNearTerminal = 0.5f;

// Returning the result here lets a caller refuse in one statement. Callers do so before their
// first change, so there is nothing to undo.
Ended refuse(const EditorEnv& w, EditorText why) {
    w.desktop.message(Editor_Text(why, w.texts), kAppTitle);
    return Ended::No;
}

// Positions count from 0 at the wire's start, so set_line_count - 1 is the last segment.
int entry(const Circuit& c, int n) {
    return c.set_line[static_cast<std::size_t>(n)];
}

EndRef ref(int index, int kind) {
    return EndRef{static_cast<std::int16_t>(index), static_cast<float>(kind)};
}

// The junction's dot back to its idle look, centred on (a, y2).
void common_ending(const EditorEnv& w, float a, float y2) {
    // Works on hot_nd, which must name the junction on entry and is cleared here. With a = 5 the
    // dot gets Left 4.8 and Width 0.4, so its centre stays at 5.
    ShapeCtl& d = w.c.nd[w.ed.hot_nd];
    d.Width = d.Height = 0.4f;
    d.Left = a - 0.2f;
    d.Top = y2 - 0.2f;
    d.FillColor = d.BorderColor = colors::kBlack;
    w.ed.hot_nd = 0;
    w.ed.hot_line = 0;
}

// Where the junction's wires meet, from one of their ends: the enlarged
// dot's left plus 0.3 can miss that point by a rounding step (27.9999981 for
// 28), and the new wire would not run straight into it.
void junction_point(const Circuit& c, int n, float& a, float& y2) {
    const NodeLines& list = c.nd_lines[static_cast<std::size_t>(n)];
    for (int j = 0; j < list.count; ++j) {
        const int s = list.lines[static_cast<std::size_t>(j)];
        if (!c.line_in_use(s)) continue;
        const Eleman& r = c.line_rec(s);
        const LineCtl& l = c.l[s];
        if (r.slot1.is(n, kKindJunction)) {
            a = l.X1, y2 = l.Y1;
            return;
        }
        if (r.slot3.is(n, kKindJunction)) {
            a = l.X2, y2 = l.Y2;
            return;
        }
    }
}

Ended on_junction(const EditorEnv& w) {
    Circuit& c = w.c;
    const int n = w.ed.hot_nd;
    if (c.nd_lines[n].count >= kMaxJunctionLines) return refuse(w, EditorText::JunctionFull);
    const ShapeCtl& d = c.nd[n];
    float a = d.Left + 0.3f, y2 = d.Top + 0.3f;
    junction_point(c, n, a, y2);
    const int q = entry(c, c.set_line_count - 1);
    LineCtl& last = c.l[q];
    last.X1 = last.X2 = a;
    last.Y2 = y2;
    if (c.set_line_count >= 2) c.l[entry(c, c.set_line_count - 2)].X2 = a;
    c.line_rec(q).slot3 = ref(n, kKindJunction);
    c.Nd_Add_Line(n, q);
    common_ending(w, a, y2);
    return Ended::Yes;
}

// The wire meets vertical segment h at height y2: its last elbow turns so
// that it arrives horizontally. Returns the wire's last segment.
int arrive_horizontally(const EditorEnv& w, float a, float y2) {
    Circuit& c = w.c;
    // With two segments there is no earlier leg to shift, so the elbow is flipped. A wire
    // (2,5)-(8,5)-(8,9) that meets h at x 8 and height 9 becomes (2,5)-(2,9)-(8,9).
    if (c.set_line_count < 3) {
        LineCtl& f = c.l[entry(c, 0)];
        const int q = entry(c, 1);
        LineCtl& leg = c.l[q];
        leg.X1 = f.X1;
        leg.Y1 = leg.Y2 = y2;
        leg.X2 = a;
        f.X2 = f.X1;
        f.Y2 = y2;
        return q;
    }
    // In a longer wire the last horizontal leg moves to y2 and runs on to a, the vertical one
    // before it stretches to match, and the final vertical is dropped. The caller then points
    // slot3 of the returned leg at the junction.
    const int s = entry(c, c.set_line_count - 2);
    LineCtl& leg = c.l[s];
    leg.Y1 = leg.Y2 = y2;
    leg.X2 = a;
    c.l[entry(c, c.set_line_count - 3)].Y2 = y2;
    Discard_Line(w, entry(c, c.set_line_count - 1));
    --c.set_line_count;
    return s;
}

// The segment after the split: from the junction at (a, y2) to h's second
// end, taking over what that end touched.
void split_off(const EditorEnv& w, int h, int m, float a, float y2) {
    Circuit& c = w.c;
    // A segment from a component to its own other terminal (a file may hold
    // one): the second end, handed to h2 below, must be the left terminal.
    face_own_terminals(c, h);
    const int h2 = c.Load_Line();
    c.Create_Line_Record(h2);
    Finished_Look(w, h2);
    LineCtl& split = c.l[h];
    LineCtl& rest = c.l[h2];
    const bool vertical = split.X1 == split.X2;
    rest.X1 = a;
    rest.Y1 = y2;
    rest.X2 = vertical ? a : split.X2;
    rest.Y2 = vertical ? split.Y2 : y2;
    const EndRef far = c.line_rec(h).slot3;
    c.line_rec(h2).slot3 = far;
    Change_Line(w, far.kindInt(), far.index, h, h2);
    c.line_rec(h2).slot1 = ref(m, kKindJunction);
    if (vertical)
        split.Y2 = y2;
    else
        split.X2 = a;
    c.line_rec(h).slot3 = ref(m, kKindJunction);
    c.Nd_Add_Line(m, h);
    c.Nd_Add_Line(m, h2);
}

Ended on_segment(const EditorEnv& w) {
    Circuit& c = w.c;
    const int h = w.ed.hot_line;
    if (c.free_nd_count == 0 && c.nd_top() >= kMaxJunctions)
        return refuse(w, EditorText::JunctionTableFull);
    if (!Room_For_Segments(w, 1)) return refuse(w, EditorText::LineTableFull);
    const LineCtl& hl = c.l[h];
    const bool vertical = hl.X1 == hl.X2;
    // A vertical segment is split at a whole height, as the file stores the
    // wire arriving there; one with no such height inside it takes no junction.
    const float y_split = vertical ? Stored_Height(c.nd[0].Top + 0.3f) : hl.Y1;
    if (vertical && !((hl.Y1 < y_split && y_split < hl.Y2) || (hl.Y2 < y_split && y_split < hl.Y1)))
        return Ended::No;
    const int m = c.Load_Nd();
    ShapeCtl& dot = c.nd.load(m);
    ShapeCtl& preview = c.nd[0];
    dot = preview;
    dot.Visible = true;
    preview.Visible = false;
    const float a = vertical ? hl.X1 : dot.Left + 0.3f;
    const float y2 = y_split;
    int q = entry(c, c.set_line_count - 1);
    if (vertical) {
        q = arrive_horizontally(w, a, y2);
    } else {
        LineCtl& last = c.l[q];
        last.X1 = last.X2 = a;
        last.Y2 = y2;
        c.l[entry(c, c.set_line_count - 2)].X2 = a;
    }
    c.line_rec(q).slot3 = ref(m, kKindJunction);
    c.Nd_Add_Line(m, q);
    split_off(w, h, m, a, y2);
    w.ed.hot_nd = m;
    common_ending(w, a, y2);
    return Ended::Yes;
}

// The component the wire started at; 0 when its first end is no terminal.
int starting_component(const Circuit& c) {
    const EndRef& start = c.line_rec(entry(c, 0)).slot1;
    return start.kindInt() == kKindComponent ? start.index : 0;
}

// The wire's current elbow runs to terminal t at (x, y) and ends there.
Ended end_on_terminal(const EditorEnv& w, const Terminal& t, float x, float y) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    const int q = entry(c, c.set_line_count - 1);
    c.line_rec(q).slot3 = ref(t.k, kKindComponent);
    c.k_rec(t.k).slot(t.slot) = ref(q, kKindSegment);
    ed.drawing = 0;
    LineCtl& cur = c.l[ed.cur_line];
    LineCtl& next = c.l[ed.next_line];
    cur.X2 = x;
    // Set directly: Move_Line keeps a coordinate given as 0, and a component
    // dragged to the surface's edge has a terminal there.
    next.X1 = next.X2 = cur.X2;
    next.Y2 = y;
    return Ended::Yes;
}

Ended on_terminal(const EditorEnv& w, float X, float Y) {
    const int start = starting_component(w.c);
    if (start == 0) return Ended::No;
    const Terminal t = Find_Terminal(w.c, w.c.dot, start);
    if (t.k == 0) return Ended::No;
    return end_on_terminal(w, t, static_cast<float>(round_even(X)),
                           static_cast<float>(round_even(Y)));
}

// A release that met no target still ends on a free terminal close by: on
// its stub, or beside it before a hover tick has shown the marker.
Ended near_terminal(const EditorEnv& w, float X, float Y) {
    const int start = starting_component(w.c);
    if (start == 0) return Ended::No;
    const int following = w.ed.placing_k != 0 ? w.ed.placed_k : 0;
    const float within = kNearTerminal + w.ed.widen(kNearTerminal);
    const TerminalPoint near = Nearest_Free_Terminal(w.c, X, Y, within, start, following);
    if (near.t.k == 0) return Ended::No;
    return end_on_terminal(w, near.t, near.x, near.y);
}

bool near_rail(const Circuit& c, int r, float X, float y, float e) {
    const LineCtl& rail = c.r[r];
    return rail.X1 - 0.3f - e < X && X < rail.X1 + 0.3f + e && rail.Y1 < y && y < rail.Y2 - 1;
}

Ended on_rail(const EditorEnv& w, int r) {
    Circuit& c = w.c;
    const auto& list = r == 0 ? c.r0_lines : c.r1_lines;
    bool room = false;
    for (std::int16_t e : list)
        room = room || e == 0;
    if (!room) return refuse(w, EditorText::RailFull);
    // The vertical last segment is not needed, since the horizontal leg before it is extended to
    // the rail. This waits until a free list position is certain, because the discard cannot be
    // taken back.
    Discard_Line(w, entry(c, c.set_line_count - 1));
    --c.set_line_count;
    const int q = entry(c, c.set_line_count - 1);
    LineCtl& leg = c.l[q];
    if (leg.Y1 > static_cast<float>(w.ed.rung_y_max)) w.ed.rung_y_max = round_even(leg.Y1);
    leg.X2 = c.r[r].X1;
    c.line_rec(q).slot3 = ref(r, kKindLeftRail + r);
    c.Rail_Add_Line(r, q);
    return Ended::Yes;
}

bool blue(const ShapeCtl& d) {
    return d.FillColor == colors::kBlue;
}

bool inside_preview(const ShapeCtl& p, float X, float Y) {
    // The preview is 0.6 wide and gets a margin of 0.1 on each side: with Left 5, x may lie
    // between 4.9 and 5.7.
    return p.Left - 0.1f < X && X < p.Left + 0.7f && p.Top - 0.1f < Y && Y < p.Top + 0.7f;
}

bool inside_marker(const ShapeCtl& dot, float X, float Y, float e) {
    return dot.Left - e < X && X < dot.Left + dot.Width + e && dot.Top - e < Y &&
           Y < dot.Top + dot.Height + e;
}

// The first target that applies decides, even when it then takes nothing.
Ended first_target(const EditorEnv& w, float X, float Y) {
    Circuit& c = w.c;
    const EditorState& ed = w.ed;
    if (ed.hot_nd != 0 && c.nd.exists(ed.hot_nd) && blue(c.nd[ed.hot_nd])) return on_junction(w);
    const ShapeCtl* preview = c.nd.find(0);
    if (ed.hot_line != 0 && c.line_in_use(ed.hot_line) && preview && preview->Visible &&
        inside_preview(*preview, X, Y))
        return on_segment(w);
    if (c.dot.Visible && inside_marker(c.dot, X, Y, ed.widen(c.dot.Width / 2)))
        return on_terminal(w, X, Y);
    const float y = c.l[entry(c, c.set_line_count - 2)].Y2;
    for (int r : {0, 1})
        if (near_rail(c, r, X, y, ed.widen(0.3f))) return on_rail(w, r);
    return Ended::Missed;
}

} // namespace

void Wire_Release(const EditorEnv& w, float X, float Y) {
    if (w.ed.drawing == 0 || w.c.set_line_count < 2) return;
    Ended ended = first_target(w, X, Y);
    if (ended == Ended::Missed) ended = near_terminal(w, X, Y);
    if (ended == Ended::Yes) End_Draw(w);
}

} // namespace veltro
