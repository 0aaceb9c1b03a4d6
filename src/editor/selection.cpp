/*
 * Paints and clears the selection marks without keeping a list of them: clearing scans for red
 * segments and junctions and resets the component borders. That scan is skipped unless the Delete
 * button is enabled, so a caller of Select_Lines has to enable the button itself, as the
 * component, junction and surface presses here do. Marking adds to what is already marked.
 */
#include "editor/selection.h"

#include "editor/editor_env.h"
#include "model/mouse_codes.h"

namespace veltro {

namespace {

void mark_terminal_wires(const EditorEnv& w, int i) {
    const Circuit& c = w.c;
    for (int slot : {3, 1}) {
        const EndRef& r = c.k_rec(i).slot(slot);
        if (r.kindInt() == kKindSegment && c.line_in_use(r.index)) Select_Lines(w, r.index);
    }
}

void paint_junction(ShapeCtl& d, Rgb colour) {
    d.FillColor = d.BorderColor = colour;
}

} // namespace

bool Selection_On(const EditorEnv& w) {
    return w.ui.button(kTbDelete).Enabled;
}

void Select_Lines(const EditorEnv& w, int line_index) {
    Circuit& c = w.c;
    if (!c.line_in_use(line_index)) return;
    c.Find_Set_Line(line_index);
    for (int n = 0; n < c.set_line_count; ++n)
        if (LineCtl* s = c.l.find(c.set_line[static_cast<std::size_t>(n)]))
            s->BorderColor = colors::kRed;
    // The list is shared with wire drawing: plane_MouseMove corrects crossings when it holds more
    // than two segments, so none may stay behind.
    c.set_line_count = 0;
}

void Deselect(const EditorEnv& w) {
    if (!Selection_On(w)) return;
    Circuit& c = w.c;
    for (int i = 1; i <= c.line_top(); ++i)
        if (LineCtl* s = c.l.find(i); s && c.line_in_use(i) && s->BorderColor == colors::kRed)
            s->BorderColor = colors::kBlack;
    for (int i = 1; i <= c.nd_top(); ++i) {
        ShapeCtl* d = c.nd.find(i);
        if (!d || d->BorderColor != colors::kRed) continue;
        paint_junction(*d, colors::kBlack);
        // Undoes the enlargement about the same centre: Left 4.9 with width 0.6 becomes 5.0 with
        // width 0.4, both centred on 5.2.
        d->Left += 0.1f;
        d->Top += 0.1f;
        d->Width = d->Height = 0.4f;
    }
    for (int i = 1; i <= c.k_top(); ++i)
        if (ImageCtl* img = c.k.find(i); img && c.k_in_use(i)) img->BorderStyle = 0;
    w.ui.button(kTbDelete).Enabled = false;
}

void Select_Component(const EditorEnv& w, int i) {
    Circuit& c = w.c;
    ImageCtl* img = c.k.find(i);
    if (!img || !c.k_in_use(i)) return;
    img->BorderStyle = 1;
    mark_terminal_wires(w, i);
    if (const int p = Partner_Of(c, i)) mark_terminal_wires(w, p);
    w.ui.button(kTbDelete).Enabled = true;
}

void Select_Junction(const EditorEnv& w, int i) {
    Circuit& c = w.c;
    ShapeCtl* d = c.nd.find(i);
    // A junction already red is left alone: enlarging it twice would shift it by 0.2, while
    // Deselect gives back only 0.1.
    if (!d || !c.nd_in_use(i) || d->BorderColor == colors::kRed) return;
    // As large as the hover makes a junction, which Deselect takes back.
    if (w.ed.hot_nd == i) {
        w.ed.hot_nd = 0;
    } else {
        d->Left -= 0.1f;
        d->Top -= 0.1f;
        d->Width = d->Height = 0.6f;
    }
    paint_junction(*d, colors::kRed);
    const NodeLines& list = c.nd_lines[static_cast<std::size_t>(i)];
    for (int n = 0; n < list.count && n < kListPositions; ++n)
        Select_Lines(w, list.lines[static_cast<std::size_t>(n)]);
    w.ui.button(kTbDelete).Enabled = true;
}

void Select_Press(const EditorEnv& w) {
    EditorState& ed = w.ed;
    // Set before anything is found, so a press on empty surface enables the button too.
    w.ui.button(kTbDelete).Enabled = true;
    if (ed.hot_nd != 0) {
        Select_Junction(w, ed.hot_nd);
        ed.hot_nd = 0;
    } else if (ed.hot_line != 0) {
        Select_Lines(w, ed.hot_line);
        ed.hot_line = 0;
    }
}

void k_MouseDown_Edit(const EditorEnv& w, int Index, int, int Shift) {
    if (w.running != 0 || w.ed.drawing != 0) return;
    // The press on the component being placed is the click that sets it down.
    if (w.ed.placing_k != 0 && Index == w.ed.placed_k) return;
    if (w.ed.paste.on) return; // the group's click is the one that sets it down
    // An exact comparison: Ctrl together with another modifier clears the marks, as does a plain
    // press with whichever mouse button.
    if (Shift == kCtrlKey)
        Select_Component(w, Index);
    else
        Deselect(w);
}

} // namespace veltro
