/*
 * Decides which junction, component or segment the pointer is on and keeps the answer in hot_nd,
 * hot_k and hot_line, where 0 means none. Line_Nd first drops stale indices, then either tests
 * whether the held object is still near enough or, with nothing held, searches junctions,
 * components and segments. Letting go and searching take separate calls, which is why Hover_At may
 * make two. A held junction's dot is also enlarged, so its growth on capture and shrinking on
 * release must stay matched.
 */
#include "editor/hover.h"

#include "editor/editor_env.h"

namespace veltro {

namespace {

bool red(const ShapeCtl& s) {
    return s.FillColor == colors::kRed;
}

void paint_dot(ShapeCtl& d, Rgb colour) {
    d.FillColor = d.BorderColor = colour;
}

// Needs hot_nd set to an existing dot. It runs on capture and on each tick that holds the
// junction, and clears the other two indices because only one thing may be hot.
void keep_junction_hot(const EditorEnv& w) {
    paint_dot(w.c.nd[w.ed.hot_nd], colors::kBlue);
    w.ed.hot_line = 0;
    w.ed.hot_k = 0;
    if (ShapeCtl* preview = w.c.nd.find(0)) preview->Visible = false;
}

// The junction's dot when it stays hot: its centre +- 0.4.
bool near_hot_junction(const ShapeCtl& d, float mx, float my, float e) {
    return d.Left - 0.1f - e < mx && mx < d.Left + 0.7f + e && d.Top - 0.1f - e < my &&
           my < d.Top + 0.7f + e;
}

// Widened by e each side, so a fingertip's terminal zone lies inside it.
bool near_component(const ImageCtl& k, float mx, float my, float e) {
    return k.Left - 0.3f - e < mx && mx < k.Left + 2.3f + e && k.Top - 0.3f - e < my &&
           my < k.Top + 2.3f + e;
}

// The margins follow the segment's drawing direction, as the hot test has it.
bool near_hot_segment(const LineCtl& h, float mx, float my, float e) {
    // Drawn from X1 = 5 to X2 = 9, the segment holds between 5.01 and 8.99; drawn from 9 to 5,
    // between 4.99 and 9.01. A zero-length one fails both branches and is let go.
    if (h.X1 != h.X2)
        return my - 0.5f - e < h.Y1 && h.Y1 < my + 0.5f + e &&
               ((h.X1 + 0.01f < mx && mx < h.X2 - 0.01f) ||
                (h.X2 - 0.01f < mx && mx < h.X1 + 0.01f));
    return mx - 0.5f - e < h.X1 && h.X1 < mx + 0.5f + e &&
           ((h.Y1 + 0.01f < my && my < h.Y2 - 0.01f) || (h.Y2 + 0.01f < my && my < h.Y1 - 0.01f));
}

bool strictly_between(float v, float a, float b) {
    return (a < v && v < b) || (b < v && v < a);
}

bool search_junctions(const EditorEnv& w, float mx, float my) {
    Circuit& c = w.c;
    const float e = w.ed.widen(0.3f);
    for (int i = 1; i <= c.nd_top(); ++i) {
        ShapeCtl* d = c.nd.find(i);
        if (!d || !c.nd_in_use(i) || red(*d)) continue;
        if (d->Left - 0.2f - e < mx && mx < d->Left + 0.4f + e && d->Top - 0.2f - e < my &&
            my < d->Top + 0.4f + e) {
            w.ed.hot_nd = i;
            // Growing from 0.4 to 0.6 while moving back 0.1 keeps the centre: a dot at Left 9.8
            // goes to 9.7 and stays centred on 10. Line_Nd reverses these numbers on release.
            d->Left -= 0.1f;
            d->Top -= 0.1f;
            d->Width = d->Height = 0.6f;
            keep_junction_hot(w);
            return true;
        }
    }
    return false;
}

void search_components(const EditorEnv& w, float mx, float my) {
    const Circuit& c = w.c;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* k = c.k.find(i);
        // A partner's image is hidden at the origin and offers nothing here.
        if (!c.k_in_use(i) || !k || !k->Visible) continue;
        if (near_component(*k, mx, my, w.ed.widen(0.3f))) {
            w.ed.hot_k = i;
            w.ed.hot_line = 0;
            w.ed.hot_nd = 0;
            return;
        }
        w.ed.hot_k = 0;
    }
}

// Runs after search_components, and a match clears hot_k, so a segment wins over a component found
// in the same tick.
void search_segments(const EditorEnv& w, float mx, float my) {
    const Circuit& c = w.c;
    const int top = c.line_top();
    const float e = w.ed.widen(0.3f);
    for (int i = 1; i <= top; ++i) {
        if (c.line_eleman[static_cast<std::size_t>(i)] == 0) continue;
        const LineCtl* s = c.l.find(i);
        if (!s || s->BorderColor != colors::kBlack) continue;
        const bool is_vertical = s->X1 == s->X2, is_horizontal = s->Y1 == s->Y2;
        // A zero-length segment counts as both and passes here, but strictly_between then finds
        // nothing between equal ends.
        if (!is_vertical && !is_horizontal) continue;
        const bool match = is_vertical ? mx - 0.3f - e < s->X1 && s->X1 < mx + 0.3f + e &&
                                             strictly_between(my, s->Y1, s->Y2)
                                       : my - 0.3f - e < s->Y1 && s->Y1 < my + 0.3f + e &&
                                             strictly_between(mx, s->X1, s->X2);
        if (match) {
            w.ed.hot_line = i;
            w.ed.hot_k = 0;
            w.ed.hot_nd = 0;
            return;
        }
        w.ed.hot_line = 0;
    }
}

} // namespace

void Forget_Discarded(const EditorEnv& w) {
    EditorState& ed = w.ed;
    const Circuit& c = w.c;
    // Line_Nd indexes c.nd and c.l directly with these values, so stale ones must be gone before
    // it tests distances.
    if (ed.hot_nd != 0 && !(c.nd_in_use(ed.hot_nd) && c.nd.exists(ed.hot_nd))) ed.hot_nd = 0;
    if (ed.hot_k != 0 && !c.k_in_use(ed.hot_k)) ed.hot_k = 0;
    if (ed.hot_line != 0 && !(c.line_in_use(ed.hot_line) && c.l.exists(ed.hot_line)))
        ed.hot_line = 0;
}

void Line_Nd(const EditorEnv& w) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    Forget_Discarded(w);
    const float mx = ed.mouse_x, my = ed.mouse_y;
    if (ed.hot_nd != 0) {
        ShapeCtl& d = c.nd[ed.hot_nd];
        if (near_hot_junction(d, mx, my, ed.widen(0.4f)) && !red(d)) {
            keep_junction_hot(w);
        } else {
            d.Left += 0.1f;
            d.Top += 0.1f;
            d.Width = d.Height = 0.4f;
            paint_dot(d, colors::kBlack);
            ed.hot_nd = 0;
        }
        return;
    }
    if (ed.hot_k != 0) {
        const ImageCtl* img = c.k.find(ed.hot_k);
        if (!img || !near_component(*img, mx, my, ed.widen(0.3f))) ed.hot_k = 0;
        return;
    }
    if (ed.hot_line != 0) {
        if (!near_hot_segment(c.l[ed.hot_line], mx, my, ed.widen(0.5f))) ed.hot_line = 0;
        return;
    }
    // A junction found here ends the tick and so takes precedence over components and segments.
    // While running is not 0 no new junction is picked up, though one already held is still tested
    // above.
    if (w.running == 0 && search_junctions(w, mx, my)) return;
    search_components(w, mx, my);
    search_segments(w, mx, my);
}

void Hover_At(const EditorEnv& w, float X, float Y) {
    EditorState& ed = w.ed;
    ed.mouse_x = X;
    ed.mouse_y = Y;
    // A tick that lets go of the hot object ends there; the next one searches.
    for (int pass = 0; pass < 2; ++pass) {
        // With component 3 held and the pointer now on segment 7, the first pass only clears hot_k
        // and the second finds the segment. With nothing held, the first pass is already a search.
        const bool held = ed.hot_nd != 0 || ed.hot_k != 0 || ed.hot_line != 0;
        Line_Nd(w);
        if (!held || ed.hot_nd != 0 || ed.hot_k != 0 || ed.hot_line != 0) return;
    }
}

void Junction_Preview(const EditorEnv& w) {
    ShapeCtl* preview = w.c.nd.find(0);
    if (!preview) return;
    const EditorState& ed = w.ed;
    const LineCtl* h = ed.hot_line != 0 ? w.c.l.find(ed.hot_line) : nullptr;
    if (!h || w.c.dot.Visible || ed.drawing == 0) {
        preview->Visible = false;
        return;
    }
    const bool is_vertical = h->X1 == h->X2;
    // The dot takes the segment's coordinate across it and the pointer's along it: for a vertical
    // segment at X1 = 12 and the pointer at (12.2, 7.5), Left is 11.7 and Top 7.2.
    const float x = is_vertical ? h->X1 : ed.mouse_x;
    const float y = is_vertical ? ed.mouse_y : h->Y1;
    preview->Left = x - 0.3f;
    preview->Top = y - 0.3f;
    preview->Visible = true;
}

} // namespace veltro
