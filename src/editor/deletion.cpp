#include "editor/deletion.h"

#include <vector>

#include "editor/editor_env.h"
#include "editor/lamp_colour.h"
#include "editor/segment_ops.h"
#include "editor/selection.h"
#include "model/coil_links.h"

namespace veltro {

namespace {

// A wire drawn to a marked component or junction after it was marked is
// not red; it is marked now, so that nothing is left naming what goes.
void mark_late_wires(const EditorEnv& w) {
    Circuit& c = w.c;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!img || !c.k_in_use(i) || img->BorderStyle != 1) continue;
        for (int comp : {i, Partner_Of(c, i)}) {
            if (comp == 0) continue;
            for (int slot : {3, 1}) {
                const EndRef& r = c.k_rec(comp).slot(slot);
                if (r.kindInt() == kKindSegment) Select_Lines(w, r.index);
            }
        }
    }
    for (int n = 1; n <= c.nd_top(); ++n) {
        const ShapeCtl* d = c.nd.find(n);
        if (!d || d->BorderColor != colors::kRed) continue;
        const NodeLines list = c.nd_lines[static_cast<std::size_t>(n)];
        for (int m = 0; m < list.count && m < kListPositions; ++m)
            Select_Lines(w, list.lines[static_cast<std::size_t>(m)]);
    }
}

void erase_red_wires(const EditorEnv& w) {
    Circuit& c = w.c;
    for (int i = 1; i <= c.line_top(); ++i)
        if (const LineCtl* s = c.l.find(i); s && c.line_in_use(i) && s->BorderColor == colors::kRed)
            Erase_Lines(w, i);
}

void remove_marked_junctions(const EditorEnv& w) {
    Circuit& c = w.c;
    for (int i = 1; i <= c.nd_top(); ++i) {
        ShapeCtl* d = c.nd.find(i);
        if (!d) continue;
        if (c.nd_lines[static_cast<std::size_t>(i)].count == 0) d->BorderColor = colors::kRed;
        if (d->BorderColor == colors::kRed) c.Release_Nd(i);
    }
}

// A removed coil's name leaves the coil list: contacts bearing it become
// unnamed, later positions move up one, and the motor slot lists follow.
void drop_coil_name(const EditorEnv& w, int i) {
    Circuit& c = w.c;
    auto& items = w.ed.Combo1.items;
    if (!c.Label1.exists(i)) return;
    int a = -1;
    for (std::size_t n = 0; n < items.size(); ++n)
        if (items[n] == c.Label1[i].Caption) a = static_cast<int>(n);
    if (a < 0) return;
    const CoilLinks links(c);
    for (int j : links.contacts_named(items[static_cast<std::size_t>(a)]))
        c.Label1[j].Caption = "Label";
    for (int j = 1; j <= c.k_top(); ++j)
        if (c.k_in_use(j) && c.k_info[j].coil_pos > a) --c.k_info[j].coil_pos;
    items.erase(items.begin() + a);
    w.host.Motor_Slots_Drop_Coil(a);
}

// A property editor open on a removed component closes without a commit.
void close_editors_of(const EditorEnv& w, int i) {
    EditorState& ed = w.ed;
    if (ed.edit_k != i) return;
    ed.Text1.Visible = ed.Text1.HasFocus = false;
    ed.Text2.Visible = ed.Text2.HasFocus = false;
    ed.Combo1.Visible = ed.Combo1.HasFocus = false;
    ed.edit_k = 0;
}

void remove_marked_components(const EditorEnv& w) {
    Circuit& c = w.c;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!img || !c.k_in_use(i) || img->BorderStyle != 1) continue;
        if (Is_Coil(c.k_info[i].k_type)) drop_coil_name(w, i);
        if (const int p = Partner_Of(c, i)) {
            close_editors_of(w, p);
            c.Release_K(p);
        }
        close_editors_of(w, i);
        c.Release_K(i);
    }
}

} // namespace

void Button_del(const EditorEnv& w) {
    // The wire being drawn may start at a marked component; it is finished
    // or abandoned first.
    // Nor is a pasted group on its way cut into.
    if (w.ed.drawing != 0 || w.ed.paste.on) return;
    w.mark.Mark_Changed();
    if (Selection_On(w)) {
        mark_late_wires(w);
        erase_red_wires(w);
        remove_marked_junctions(w);
        remove_marked_components(w);
        Clear_Unused_Nodes(w);
        w.ui.button(kTbDelete).Enabled = false;
    }
    w.ed.hot_line = w.ed.hot_k = w.ed.hot_nd = 0;
    // The colour panel chose for the hovered lamp, which is forgotten now.
    if (w.ed.Color_panel.Visible) Close_Color_Panel(w);
}

void Erase_Lines(const EditorEnv& w, int line_index) {
    Circuit& c = w.c;
    if (!c.line_in_use(line_index)) return;
    c.Find_Set_Line(line_index);
    const std::vector<int> wire(c.set_line.begin(), c.set_line.begin() + c.set_line_count);
    const int F = wire.front(), L = wire.back();
    const EndRef first = c.line_rec(F).slot1, last = c.line_rec(L).slot3;
    Change_Line(w, first.kindInt(), first.index, F, 0);
    Change_Line(w, last.kindInt(), last.index, L, 0);
    for (int s : wire)
        Discard_Line(w, s);
    c.set_line_count = 0;
}

} // namespace veltro
