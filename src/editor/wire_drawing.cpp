#include "editor/wire_drawing.h"

#include <algorithm>

#include "editor/crossings.h"
#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "editor/terminals.h"
#include "model/mouse_codes.h"
#include "model/program_info.h"

namespace veltro {

namespace {

// Widened by e each side, for a fingertip.
bool inside_marker(const ShapeCtl& dot, float X, float Y, float e) {
    return dot.Left - e < X && X < dot.Left + dot.Width + e && dot.Top - e < Y &&
           Y < dot.Top + dot.Height + e;
}

// The pointer is beside a free terminal of component k whose terminals lie
// on row y; tx is then that terminal's x. For a fingertip the zone grows
// round the terminal's point, outside the image (which takes the presses
// inside it).
bool in_zone(const EditorEnv& w, int k, float L, float y, float X, float Y, float& tx) {
    const float tol = w.ed.hit_tol, e = w.ed.widen(tol);
    if (!(y - tol - e < Y && Y < y + tol + e)) return false;
    if (L - tol - e < X && X < L && Terminal_Free(w.c, k, 1)) {
        tx = L;
        return true;
    }
    tx = L + 2;
    return L + 2 < X && X < L + 2 + tol + e && Terminal_Free(w.c, k, 3);
}

EndRef seg(int i) {
    return EndRef{static_cast<std::int16_t>(i), kKindSegment};
}

// Two new segments in the look of a wire being drawn, with their records.
void take_elbow(const EditorEnv& w, int& cur, int& next) {
    Circuit& c = w.c;
    cur = c.Load_Line();
    c.Create_Line_Record(cur);
    next = c.Load_Line();
    c.Create_Line_Record(next);
    c.l[cur].Visible = c.l[next].Visible = true;
}

void refuse(const EditorEnv& w, EditorText why) {
    w.desktop.message(Editor_Text(why, w.texts), kAppTitle);
}

void remember_start(const EditorEnv& w, const Terminal& t) {
    const Circuit& c = w.c;
    WireStart& s = w.ed.wire_start;
    s.eleman_top = c.eleman_top;
    // The file holds each stack with the entry just above its top as well.
    const auto above_top = [](const auto& stack, int depth) {
        return stack.begin() + std::min<std::ptrdiff_t>(depth + 1, std::ssize(stack));
    };
    s.free_eleman.assign(c.free_eleman.begin(), above_top(c.free_eleman, c.free_eleman_count));
    s.free_line.assign(c.free_line.begin(), above_top(c.free_line, c.free_line_count));
    s.k = t.k;
    s.slot = t.slot;
    s.terminal = c.k_rec(t.k).slot(t.slot);
    s.k_count = c.k.count();
    s.free_k_count = c.free_k_count;
}

void Start_Wire(const EditorEnv& w, float X, float Y) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    const Terminal t = Find_Terminal(c, c.dot);
    // The marker only shows at a free terminal; without one there is nothing
    // to start from, and a wire on nothing is no wire.
    if (t.k == 0) return;
    // Checked before anything changes, so a refusal leaves the circuit and the drawing state as
    // they were.
    if (!Room_For_Segments(w, 2)) return refuse(w, EditorText::LineTableFull);
    // Must come before take_elbow takes indices and before the terminal's slot is overwritten, or
    // Abandon_Wire would restore the wrong state.
    remember_start(w, t);
    ed.drawing = -1;
    w.mark.Mark_Changed();
    take_elbow(w, ed.cur_line, ed.next_line);
    ed.start_x = static_cast<float>(round_even(X));
    ed.start_y = static_cast<float>(round_even(Y));
    for (int i : {ed.cur_line, ed.next_line})
        Circuit::Move_Line(c.l[i], ed.start_x, ed.start_y, ed.start_x, ed.start_y);
    c.set_line[0] = static_cast<std::int16_t>(ed.cur_line);
    c.set_line[1] = static_cast<std::int16_t>(ed.next_line);
    c.set_line_count = 2;
    c.line_rec(ed.cur_line).slot3 = seg(ed.next_line);
    c.line_rec(ed.next_line).slot1 = seg(ed.cur_line);
    // From here on Terminal_Free is false for this terminal, so no second wire can start on it.
    c.k_rec(t.k).slot(t.slot) = seg(ed.cur_line);
    c.line_rec(ed.cur_line).slot1 = EndRef{static_cast<std::int16_t>(t.k), kKindComponent};
    c.dot.Visible = false;
}

void Continue_Wire(const EditorEnv& w, float X, float Y) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    // set_line holds the wire while it is drawn; a wire that fills it must
    // be ended before it grows.
    if (c.set_line_count + 2 > kSetLinePositions - 1) return refuse(w, EditorText::WireTooLong);
    if (!Room_For_Segments(w, 2)) return refuse(w, EditorText::LineTableFull);
    w.mark.Mark_Changed();
    take_elbow(w, ed.cur_line, ed.next_line);
    // plane_MouseUp stores the point of the last release in start_x and start_y; the new elbow
    // runs from there and turns at (X, start_y).
    Circuit::Move_Line(c.l[ed.cur_line], ed.start_x, ed.start_y, X, ed.start_y);
    Circuit::Move_Line(c.l[ed.next_line], X, ed.start_y, X, Y);
    c.set_line[static_cast<std::size_t>(c.set_line_count++)] =
        static_cast<std::int16_t>(ed.cur_line);
    c.set_line[static_cast<std::size_t>(c.set_line_count++)] =
        static_cast<std::int16_t>(ed.next_line);
    // The count has already grown by two, so the former last segment is three below it: after
    // growing from 2 to 4, that is position 1.
    const int p = c.set_line[static_cast<std::size_t>(c.set_line_count - 3)];
    c.line_rec(p).slot3 = seg(ed.cur_line);
    c.line_rec(ed.cur_line).slot1 = seg(p);
    c.line_rec(ed.cur_line).slot3 = seg(ed.next_line);
    c.line_rec(ed.next_line).slot1 = seg(ed.cur_line);
    Check_And_Correct_Cross_Lines(w);
    Follow_Elbow(w, kMouseLeft, X, Y);
}

} // namespace

bool Room_For_Segments(const EditorEnv& w, int segments) {
    const Circuit& c = w.c;
    // Released indices and those above the highest one in use both count: 3 released and 5 above
    // the top give room for 8.
    const int lines = c.free_line_count + (kMaxIndex - c.line_top());
    const int records = c.free_eleman_count + (kMaxIndex - c.eleman_top);
    return lines >= segments && records >= segments;
}

void Terminal_Marker(const EditorEnv& w, float X, float Y) {
    Circuit& c = w.c;
    const int hk = w.ed.hot_k;
    const ImageCtl* img = hk != 0 && c.k_in_use(hk) ? c.k.find(hk) : nullptr;
    bool shown = false;
    float tx = 0, ty = 0;
    if (img != nullptr) {
        const float L = img->Left, T = img->Top;
        shown = in_zone(w, hk, L, ty = T + 1, X, Y, tx);
        const int p = Partner_Of(c, hk);
        if (!shown && Has_Partner(c.k_info[hk].k_type) && img->Visible && p != 0)
            shown = in_zone(w, p, L, ty = T + 2, X, Y, tx);
    }
    c.dot.Visible = shown;
    if (!shown) return;
    // A fingertip's zone reaches past where rounding finds the terminal.
    const bool finger = w.ed.fingertip > 0;
    c.dot.Left = (finger ? tx : static_cast<float>(round_even(X))) - w.ed.hit_tol;
    c.dot.Top = (finger ? ty : static_cast<float>(round_even(Y))) - w.ed.hit_tol;
}

void Wire_Press(const EditorEnv& w, float X, float Y) {
    if (w.running != 0) return;
    if (w.ed.drawing == 0) {
        const ShapeCtl& dot = w.c.dot;
        if (!dot.Visible || !inside_marker(dot, X, Y, w.ed.widen(dot.Width / 2))) return;
        // A fingertip may press beside the terminal: the wire starts on it.
        if (w.ed.fingertip > 0)
            Start_Wire(w, dot.Left + w.ed.hit_tol, dot.Top + w.ed.hit_tol);
        else
            Start_Wire(w, X, Y);
    } else {
        Continue_Wire(w, X, Y);
    }
}

void Follow_Elbow(const EditorEnv& w, int Button, float X, float Y) {
    Circuit& c = w.c;
    const EditorState& ed = w.ed;
    if (Button != kMouseLeft || ed.cur_line == 0 || ed.next_line == 0) return;
    LineCtl* cur = c.l.find(ed.cur_line);
    LineCtl* next = c.l.find(ed.next_line);
    if (cur == nullptr || next == nullptr) return;
    // Only the corner and the far end move. For an elbow starting at (2, 3) and a pointer at (7,
    // 5), the first segment ends at (7, 3) and the second runs from there to (7, 5).
    cur->X2 = X;
    next->X1 = next->X2 = cur->X2;
    next->Y1 = cur->Y1;
    next->Y2 = Y;
}

} // namespace veltro
