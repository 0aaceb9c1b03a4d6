/*
 * Moves horizontal segments to the height the file would store and takes the ends joined to them
 * along. Round_Wire_Heights() collects a wire and hands a copy of its list to Round_Heights(),
 * which calls follow() for both neighbours of each segment it moves, so that the corners stay
 * closed.
 */
#include "editor/heights.h"

#include "editor/editor_env.h"
#include "model/circuit_file_number.h"

namespace veltro {

namespace {

// An end whose height an object fixes.
bool fixed(const EndRef& r) {
    const int kind = r.kindInt();
    return kind == kKindComponent || kind == kKindJunction;
}

// The neighbour at one end of s takes s's new height at the end they share.
void follow(Circuit& c, const EndRef& r, int s, float y) {
    if (r.kindInt() != kKindSegment || !c.line_in_use(r.index)) return;
    LineCtl& n = c.l[r.index];
    const Eleman& rec = c.line_rec(r.index);
    // The slot that names s tells which end of the neighbour meets it: slot3 belongs to Y2, slot1
    // to Y1.
    if (rec.slot3.is(s, kKindSegment))
        n.Y2 = y;
    else if (rec.slot1.is(s, kKindSegment))
        n.Y1 = y;
}

} // namespace

float Stored_Height(float y) {
    return static_cast<float>(File_Int(y));
}

void Round_Heights(const EditorEnv& w, const std::vector<int>& segments) {
    Circuit& c = w.c;
    for (int s : segments) {
        if (!c.line_in_use(s)) continue;
        LineCtl& l = c.l[s];
        if (l.Y1 != l.Y2) continue;
        const float y = Stored_Height(l.Y1);
        const Eleman& rec = c.line_rec(s);
        // One fixed end is enough to leave the segment alone, since moving it would part it from
        // that object.
        if (y == l.Y1 || fixed(rec.slot1) || fixed(rec.slot3)) continue;
        l.Y1 = l.Y2 = y;
        follow(c, rec.slot1, s, y);
        follow(c, rec.slot3, s, y);
    }
}

void Round_Wire_Heights(const EditorEnv& w, int s) {
    Circuit& c = w.c;
    if (!c.line_in_use(s)) return;
    const bool whole = c.Find_Set_Line(s);
    const std::vector<int> wire(c.set_line.begin(), c.set_line.begin() + c.set_line_count);
    // Emptied whether or not the wire was found, so no partial list stays behind.
    c.set_line_count = 0;
    if (whole) Round_Heights(w, wire);
}

} // namespace veltro
