/*
 * Finds where a wire crosses itself and shortens it there so that the crossing becomes a bend. A
 * wire is a chain of segments linked back through slot1 and ahead through slot3. While a wire is
 * being drawn, set_line lists it and the entries past the crossing are discarded. After a drag the
 * chain is walked both ways from one segment, the segments between the crossing pair are discarded
 * and the pair is linked directly.
 */
#include "editor/crossings.h"

#include "editor/editor_env.h"
#include "editor/segment_ops.h"

namespace veltro {

namespace {

bool strictly_between(float v, float a, float b) {
    return (a < v && v < b) || (b < v && v < a);
}

// The wire being drawn loses its entries from `from` on.
void cut_back(const EditorEnv& w, int from) {
    Circuit& c = w.c;
    for (int n = from; n < c.set_line_count; ++n)
        Discard_Line(w, c.set_line[static_cast<std::size_t>(n)]);
    c.set_line_count = from;
}

int back_of(const Circuit& c, int s) {
    const EndRef& r = c.line_rec(s).slot1;
    return r.kindInt() == kKindSegment && c.line_in_use(r.index) ? r.index : 0;
}

int ahead_of(const Circuit& c, int s) {
    const EndRef& r = c.line_rec(s).slot3;
    return r.kindInt() == kKindSegment && c.line_in_use(r.index) ? r.index : 0;
}

using Step = int (*)(const Circuit&, int);

// The segment `places` steps from s, 0 when the wire ends before.
int walk(const Circuit& c, int s, int places, Step step) {
    for (int n = 0; n < places && s != 0; ++n)
        s = step(c, s);
    return s;
}

// Deletes the segments strictly between S and B, walking from S; they are
// listed in set_line as the callers expect.
void drop_between(const EditorEnv& w, int S, int B, Step step) {
    Circuit& c = w.c;
    c.set_line_count = 0;
    for (int s = step(c, S); s != 0 && s != B;) {
        // Read before the discard, after which the links of s can no longer be relied on.
        const int following = step(c, s);
        if (c.set_line_count < kSetLinePositions)
            c.set_line[static_cast<std::size_t>(c.set_line_count++)] = static_cast<std::int16_t>(s);
        Discard_Line(w, s);
        s = following;
    }
}

// One direction of Check_Cross_Lines; `backward` walks slot 1.
void untangle(const EditorEnv& w, int S, bool backward) {
    Circuit& c = w.c;
    const Step step = backward ? back_of : ahead_of;
    // Where bends alternate, one step shares an elbow with S and two steps run parallel to it, so
    // three is the nearest that can cross. Steps of two then keep B perpendicular.
    int B = walk(c, S, 3, step);
    // A damaged chain may loop; no wire is longer than the segment table.
    for (int guard = 0; B != 0 && guard <= kMaxIndex; ++guard) {
        LineCtl& s = c.l[S];
        LineCtl& b = c.l[B];
        bool crossed = false;
        if (Cross_Lines(b, s)) {
            // Both joined ends move to the crossing: with s vertical at X 5 and b horizontal at Y
            // 3, s.Y1 becomes 3 and b.X2 becomes 5.
            if (backward)
                s.Y1 = b.Y2, b.X2 = s.X1;
            else
                s.Y2 = b.Y1, b.X1 = s.X2;
            crossed = true;
        } else if (Cross_Lines(s, b)) {
            if (backward)
                s.X1 = b.X2, b.Y2 = s.Y1;
            else
                s.X2 = b.X1, b.Y1 = s.Y2;
            crossed = true;
        }
        if (!crossed) {
            B = walk(c, B, 2, step);
            continue;
        }
        drop_between(w, S, B, step);
        if (backward) {
            c.line_rec(S).slot1.index = static_cast<std::int16_t>(B);
            c.line_rec(B).slot3.index = static_cast<std::int16_t>(S);
        } else {
            c.line_rec(S).slot3.index = static_cast<std::int16_t>(B);
            c.line_rec(B).slot1.index = static_cast<std::int16_t>(S);
        }
        // S now has a new neighbour, so the search starts over from it.
        B = walk(c, S, 3, step);
    }
}

} // namespace

// Strict bounds mean that touching ends do not cross. A vertical X or a horizontal Y gives false,
// so untangle tries both orders.
bool Cross_Lines(const LineCtl& X, const LineCtl& Y) {
    return strictly_between(Y.X1, X.X1, X.X2) && strictly_between(X.Y1, Y.Y1, Y.Y2);
}

void Check_And_Correct_Cross_Lines(const EditorEnv& w) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    const LineCtl* cur = c.l.find(ed.cur_line);
    const LineCtl* next = c.l.find(ed.next_line);
    if (!cur || !next) return;
    // The bound keeps i + 2 inside the list for the second case.
    for (int i = 0; i + 3 <= c.set_line_count; ++i) {
        const int s = c.set_line[static_cast<std::size_t>(i)];
        const LineCtl* earlier = c.l.find(s);
        if (!earlier) continue;
        if (Cross_Lines(*earlier, *next)) {
            // A hit at i = 1 keeps entries 0 to 2, and entry 2 becomes next_line.
            ed.cur_line = s;
            ed.next_line = c.set_line[static_cast<std::size_t>(i + 1)];
            c.line_rec(ed.next_line).slot3 = EndRef{};
            cut_back(w, i + 2);
            return;
        }
        // Here cur is the horizontal one, and one entry more stays: i = 1 keeps 0 to 3.
        if (Cross_Lines(*cur, *earlier)) {
            ed.cur_line = c.set_line[static_cast<std::size_t>(i + 1)];
            ed.next_line = c.set_line[static_cast<std::size_t>(i + 2)];
            c.line_rec(ed.next_line).slot3 = EndRef{};
            cut_back(w, i + 3);
            return;
        }
    }
}

void Check_Cross_Lines(const EditorEnv& w, int line_index) {
    const Circuit& c = w.c;
    if (!c.line_in_use(line_index)) return;
    if (walk(c, line_index, 2, back_of) != 0) untangle(w, line_index, true);
    if (walk(c, line_index, 2, ahead_of) != 0) untangle(w, line_index, false);
}

} // namespace veltro
