// A pasted group on its way: following the pointer, set down by a click,
// or taken out by Escape.
#include <algorithm>
#include <cmath>

#include "editor/deletion.h"
#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "editor/paste.h"
#include "editor/placement.h"
#include "editor/selection.h"
#include "editor/set_down_room.h"
#include "model/program_info.h"

namespace veltro {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

void move_by(const EditorEnv& w, float dx, float dy) {
    Circuit& c = w.c;
    const PasteGroup& g = w.ed.paste;
    for (int i : g.k) {
        ImageCtl& img = c.k[i];
        if (!img.Visible) continue; // a hidden partner lies at the origin
        img.Left += dx;
        img.Top += dy;
        Place_Component_Labels(w, i);
    }
    for (int s : g.lines) {
        LineCtl& l = c.l[s];
        l.X1 += dx;
        l.X2 += dx;
        l.Y1 += dy;
        l.Y2 += dy;
    }
    for (int n : g.nd) {
        c.nd[n].Left += dx;
        c.nd[n].Top += dy;
    }
    // A wire to a rail stretches or shrinks along it; a segment along the
    // rail stays on it, and the one before it stretches.
    for (const PasteGroup::RailEnd& e : g.rail_ends) {
        const float x = c.r[e.rail].X1;
        if (e.before != 0) {
            c.l[e.line].X1 = c.l[e.line].X2 = x;
            (e.before_end == 1 ? c.l[e.before].X1 : c.l[e.before].X2) = x;
        } else {
            (e.end == 1 ? c.l[e.line].X1 : c.l[e.line].X2) = x;
        }
    }
}

// Each wire end kept on a rail meets it between its ends (a segment along
// it lies wholly on it), and the wire runs from the rail inwards.
bool rail_ends_meet(const Circuit& c, const PasteGroup& g) {
    for (const PasteGroup::RailEnd& e : g.rail_ends) {
        const LineCtl& l = c.l[e.line];
        const LineCtl& rail = c.r[e.rail];
        const float y = e.end == 1 ? l.Y1 : l.Y2;
        const float top = std::min(rail.Y1, rail.Y2), bottom = std::max(rail.Y1, rail.Y2);
        if (!(top < y && y < bottom)) return false;
        float inner = e.end == 1 ? l.X2 : l.X1;
        if (e.before != 0) {
            const float other = e.end == 1 ? l.Y2 : l.Y1;
            if (!(top <= other && other <= bottom)) return false;
            const LineCtl& b = c.l[e.before];
            inner = e.before_end == 1 ? b.X2 : b.X1;
        }
        if (e.rail == 0 ? !(inner > rail.X1) : !(inner < rail.X1)) return false;
    }
    return true;
}

// What was just set down stays marked, so that it can be moved on or
// deleted at once.
void mark_group(const EditorEnv& w, const PasteGroup& g) {
    for (int i : g.k)
        if (w.c.k[i].Visible) Select_Component(w, i);
    for (int s : g.lines)
        Select_Lines(w, s);
    for (int n : g.nd)
        Select_Junction(w, n);
    w.ui.button(kTbDelete).Enabled = true;
}

void end_paste(const EditorEnv& w) {
    EditorState& ed = w.ed;
    ed.placing_k = 0;
    ed.placed_k = ed.hot_k = 0;
    ed.paste = PasteGroup{};
    Set_Component_Buttons(w, true);
    w.ui.Timer1.Enabled = true;
}

} // namespace

void Paste_Follow(const EditorEnv& w, float X, float Y) {
    PasteGroup& g = w.ed.paste;
    if (!g.on) return;
    if (g.anchor == 0) {
        const int dx = static_cast<int>(std::floor(X)) - g.at_x;
        const int dy = static_cast<int>(std::floor(Y)) - g.at_y;
        move_by(w, static_cast<float>(dx), static_cast<float>(dy));
        g.at_x += dx;
        g.at_y += dy;
        return;
    }
    if (!w.c.k.exists(g.anchor)) return;
    const ImageCtl& img = w.c.k[g.anchor];
    move_by(w, std::floor(X) - img.Left, std::floor(Y) - img.Top);
}

void Paste_Set_Down(const EditorEnv& w) {
    Circuit& c = w.c;
    const PasteGroup& g = w.ed.paste;
    if (!g.on) return;
    if (!Group_Room_To_Set_Down(c, g.k, g.lines)) {
        w.desktop.message(Editor_Text(EditorText::PasteNoRoomToSetDown, w.texts), kAppTitle);
        return;
    }
    if (!rail_ends_meet(c, g)) {
        w.desktop.message(Editor_Text(EditorText::PasteOffRail, w.texts), kAppTitle);
        return;
    }
    for (int i : g.k)
        c.Label1[i].Enabled = c.label2[i].Enabled = true;
    // Where two copied wires met at a junction left behind, they become one
    // wire, as the editor joins them when a third is deleted.
    for (int n : g.nd)
        Dissolve_Junction(w, n);
    mark_group(w, g);
    end_paste(w);
    w.mark.Mark_Changed();
}

void Paste_Abandon(const EditorEnv& w) {
    Circuit& c = w.c;
    const PasteGroup& g = w.ed.paste;
    if (!g.on) return;
    for (int i : g.k) {
        c.k.unload(i);
        c.Label1.unload(i);
        c.label2.unload(i);
        c.lamp.unload(i);
        c.k_eleman[at(i)] = 0;
        c.k_info[at(i)] = KInfo{};
    }
    for (int s : g.lines) {
        c.l.unload(s);
        c.line_eleman[at(s)] = 0;
        for (auto* list : {&c.r0_lines, &c.r1_lines})
            std::replace(list->begin(), list->end(), static_cast<std::int16_t>(s), std::int16_t{0});
    }
    for (int n : g.nd) {
        c.nd.unload(n);
        c.nd_lines[at(n)] = NodeLines{};
    }
    for (int e : g.records)
        c.eleman[at(e)] = Eleman{};
    // Load_* only read the free stacks, so their depths put them back.
    c.eleman_top = g.eleman_top;
    c.free_eleman_count = g.free_eleman_count;
    c.free_k_count = g.free_k_count;
    c.free_line_count = g.free_line_count;
    c.free_nd_count = g.free_nd_count;
    const bool coils_changed = w.ed.Combo1.items != g.coil_names;
    w.ed.Combo1.items = g.coil_names;
    end_paste(w);
    if (coils_changed) w.host.Motor_Slots_Follow_Coil_List();
}

} // namespace veltro
