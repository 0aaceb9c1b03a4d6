/*
 * Cleans up the wires after a segment or component has been dragged. Heights are rounded first,
 * then loops are cut out, then segments of no length are dropped. Each step may remove segments,
 * so the code checks again that a segment is in use and reads links anew instead of keeping them.
 * ed.hot_line names the segment being worked on and is 0 at the end of a completed tidy.
 */
#include "editor/drag_tidy.h"

#include <string>
#include <vector>

#include "editor/crossings.h"
#include "editor/editor_env.h"
#include "editor/heights.h"
#include "editor/segment_ops.h"

namespace veltro {

namespace {

int segment_in(const Circuit& c, const EndRef& r) {
    return r.kindInt() == kKindSegment && c.line_in_use(r.index) ? r.index : 0;
}

// Check_Cross_Lines on s's neighbour before it, on s, and on its neighbour
// after it, each only while s is still live.
void uncross_around(const EditorEnv& w, int s) {
    const Circuit& c = w.c;
    if (!c.line_in_use(s)) return;
    if (int back = segment_in(c, c.line_rec(s).slot1)) Check_Cross_Lines(w, back);
    // The check before may have shortened the wire and taken s with it. The link ahead is likewise
    // read only after s itself was treated.
    if (!c.line_in_use(s)) return;
    Check_Cross_Lines(w, s);
    if (!c.line_in_use(s)) return;
    if (int ahead = segment_in(c, c.line_rec(s).slot3)) Check_Cross_Lines(w, ahead);
}

// Zero_Line on every live zero-length segment of the wire holding s.
void drop_zero_lengths(const EditorEnv& w, int s) {
    Circuit& c = w.c;
    if (!c.line_in_use(s)) return;
    c.Find_Set_Line(s);
    // Zero_Line may reach set_line's segments in any order; walk a copy.
    const std::vector<int> wire(c.set_line.begin(), c.set_line.begin() + c.set_line_count);
    for (int seg : wire) {
        // Dropping an earlier segment may have taken this one too.
        if (!c.line_in_use(seg)) continue;
        const LineCtl& l = c.l[seg];
        if (l.X1 == l.X2 && l.Y1 == l.Y2) Zero_Line(w, seg);
    }
}

// Tidies the wires at both terminals of component k. The terminal's segment is looked up again in
// each loop, since uncrossing may have put another one there.
void treat(const EditorEnv& w, int k, bool shown) {
    const Circuit& c = w.c;
    if (!c.k_in_use(k)) return;
    for (int slot : {3, 1})
        Round_Wire_Heights(w, segment_in(c, c.k_rec(k).slot(slot)));
    for (int slot : {3, 1}) {
        const int s = segment_in(c, c.k_rec(k).slot(slot));
        if (s == 0) continue;
        w.ed.hot_line = s;
        uncross_around(w, s);
    }
    // The partner is treated first, with shown false; the call for the component itself then
    // clears hot_line.
    if (shown) w.ed.hot_line = 0;
    for (int slot : {3, 1})
        if (c.k_in_use(k)) drop_zero_lengths(w, segment_in(c, c.k_rec(k).slot(slot)));
}

} // namespace

void Tidy_Segment_Drag(const EditorEnv& w) {
    Circuit& c = w.c;
    const int S = w.ed.hot_line;
    Round_Wire_Heights(w, S);
    if (c.line_in_use(S)) {
        c.Find_Set_Line(S);
        uncross_around(w, S);
        drop_zero_lengths(w, S);
    }
    c.set_line_count = 0;
    w.ed.hot_line = 0;
}

void Tidy_Component_Release(const EditorEnv& w, int i) {
    const Circuit& c = w.c;
    if (!c.k_in_use(i)) return;
    const int t = c.k_info[i].k_type;
    if (Has_Partner(t)) {
        // The label holds the partner's index as text. A component that names itself is not
        // treated twice.
        const int p = std::atoi(c.label2.exists(i) ? c.label2[i].Caption.c_str() : "0");
        if (p != i) treat(w, p, false);
    }
    treat(w, i, true);
}

} // namespace veltro
