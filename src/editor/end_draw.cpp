#include "editor/end_draw.h"

#include <cmath>
#include <vector>

#include "editor/editor_env.h"
#include "editor/heights.h"
#include "editor/segment_ops.h"

namespace veltro {

namespace {

bool short_vertical(const LineCtl& s) {
    const float d = std::fabs(s.Y1 - s.Y2);
    return s.X1 == s.X2 && 0 < d && d < 1;
}

bool short_horizontal(const LineCtl& s) {
    const float d = std::fabs(s.X1 - s.X2);
    return s.Y1 == s.Y2 && 0 < d && d < 1;
}

// The segment in slot `fnc` of segment s, 0 when that end is no segment.
int neighbour(const Circuit& c, int s, int fnc) {
    const EndRef& r = c.line_rec(s).slot(fnc);
    return r.kindInt() == kKindSegment && c.line_in_use(r.index) ? r.index : 0;
}

void link(Circuit& c, int from, int to) {
    c.line_rec(from).slot3.index = static_cast<std::int16_t>(to);
    c.line_rec(to).slot1.index = static_cast<std::int16_t>(from);
}

// Drops the short jog and the leg beside it and joins `first` and `last`,
// the segments around them, at their corner: `first` keeps its level when
// it runs across the jog, `last` keeps its own when `first` runs along it.
bool drop_jog(const EditorEnv& w, int jog, int leg, int first, int last, bool first_along_jog) {
    Circuit& c = w.c;
    const bool vertical = short_vertical(c.l[jog]);
    if (!vertical && !short_horizontal(c.l[jog])) return false;
    Discard_Line(w, jog);
    Discard_Line(w, leg);
    LineCtl& f = c.l[first];
    LineCtl& l = c.l[last];
    if (vertical != first_along_jog) { // first runs horizontally
        f.X2 = l.X1;
        l.Y1 = f.Y2;
    } else {
        f.Y2 = l.Y1;
        l.X1 = f.X2;
    }
    link(c, first, last);
    return true;
}

// A jog s (with the leg n after it) between the parallel legs p and m
// disappears: p is extended to m, which now starts where p ends.
void flatten_jogs(const EditorEnv& w) {
    Circuit& c = w.c;
    const int c0 = c.set_line_count;
    for (int i = 1; i <= c0 - 3;) {
        const int s = c.set_line[static_cast<std::size_t>(i)];
        const int n = c.set_line[static_cast<std::size_t>(i + 1)];
        const int m = c.set_line[static_cast<std::size_t>(i + 2)];
        const int p = c.line_in_use(s) ? neighbour(c, s, 1) : 0;
        const bool usable = p != 0 && c.line_in_use(n) && c.line_in_use(m);
        i += usable && drop_jog(w, s, n, p, m, false) ? 2 : 1;
    }
}

// A jog just before the last segment d is flattened at d's level, so that
// d stays on the target.
void flatten_last_jog(const EditorEnv& w) {
    Circuit& c = w.c;
    if (c.set_line_count <= 3) return;
    const int q = c.set_line[static_cast<std::size_t>(c.set_line_count - 2)];
    if (!c.line_in_use(q)) return;
    const int p = neighbour(c, q, 1);
    const int d = neighbour(c, q, 3);
    const int before = p != 0 ? neighbour(c, p, 1) : 0;
    if (d == 0 || before == 0) return;
    drop_jog(w, q, p, before, d, true);
}

} // namespace

void End_Draw(const EditorEnv& w) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    ed.cur_line = ed.next_line = 0;
    flatten_jogs(w);
    flatten_last_jog(w);
    // After the jogs were judged at the heights drawn; a leg left at zero
    // length by the rounding goes with the others below.
    Round_Heights(w, std::vector<int>(c.set_line.begin(), c.set_line.begin() + c.set_line_count));
    for (int n = 0; n < c.set_line_count; ++n) {
        const int s = c.set_line[static_cast<std::size_t>(n)];
        if (!c.line_in_use(s)) continue;
        Finished_Look(w, s);
        const LineCtl& seg = c.l[s];
        if (seg.X1 == seg.X2 && seg.Y1 == seg.Y2) Zero_Line(w, s);
    }
    c.set_line_count = 0;
    ed.hot_line = 0;
    ed.drawing = 0;
    ed.wire_start = WireStart{};
}

} // namespace veltro
