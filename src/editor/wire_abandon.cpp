#include "editor/wire_abandon.h"

#include <algorithm>

#include "editor/editor_env.h"
#include "editor/hover.h"
#include "editor/segment_ops.h"

namespace veltro {

namespace {

// The free stacks and the highest record as the wire found them. Only the
// wire has taken indices since (a component placed meanwhile would have
// taken some too, and then the plain releases stand).
void restore_stacks(Circuit& c, const WireStart& s) {
    if (s.free_line.empty() || s.free_eleman.empty()) return;
    std::copy(s.free_line.begin(), s.free_line.end(), c.free_line.begin());
    c.free_line_count = static_cast<int>(s.free_line.size()) - 1;
    std::copy(s.free_eleman.begin(), s.free_eleman.end(), c.free_eleman.begin());
    c.free_eleman_count = static_cast<int>(s.free_eleman.size()) - 1;
    c.eleman_top = s.eleman_top;
}

} // namespace

void Abandon_Wire(const EditorEnv& w) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    if (ed.drawing == 0) return;
    const WireStart start = ed.wire_start;
    // The open wire touches nothing but its starting terminal; every other
    // end of its segments is one of its own segments or nothing.
    if (c.k_in_use(start.k) && c.k_rec(start.k).slot(start.slot).kindInt() == kKindSegment)
        c.k_rec(start.k).slot(start.slot) = start.terminal;
    for (int n = c.set_line_count - 1; n >= 0; --n)
        Discard_Line(w, c.set_line[static_cast<std::size_t>(n)]);
    if (c.k.count() == start.k_count && c.free_k_count == start.free_k_count)
        restore_stacks(c, start);
    c.set_line_count = 0;
    ed.cur_line = ed.next_line = 0;
    ed.drawing = 0;
    ed.wire_start = WireStart{};
    c.nd[0].Visible = false;
    Forget_Discarded(w);
}

} // namespace veltro
