/*
 * Turns a press and a drag on the drawing into a marking frame and passes what lies inside to the
 * selection functions. Frame_Press() decides whether a frame begins, Frame_Follow() keeps its
 * rectangle and Frame_Release() marks from that rectangle, with f.on linking the three.
 * Select_All() uses the same marking with a huge box instead of a frame.
 */
#include "editor/frame_marking.h"

#include <algorithm>
#include <cmath>

#include "editor/editor_env.h"
#include "editor/selection.h"
#include "model/mouse_codes.h"

namespace veltro {

namespace {

// Below this drag the press was a click, not a frame.
constexpr float kFrameMin = 0.3f;

// Expects x1 <= x2 and y1 <= y2, otherwise it holds nothing. Points on the edge count as inside.
struct Box {
    float x1, y1, x2, y2;
    bool holds(float x, float y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

void mark_inside(const EditorEnv& w, const Box& b) {
    Circuit& c = w.c;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!img || !c.k_in_use(i) || !img->Visible) continue;
        // Two opposite corners are enough for an upright rectangle. An image from 2 to 6 is left
        // out of a frame that ends at 5.
        if (b.holds(img->Left, img->Top) && b.holds(img->Left + img->Width, img->Top + img->Height))
            Select_Component(w, i);
    }
    for (int i = 1; i <= c.line_top(); ++i) {
        const LineCtl* s = c.l.find(i);
        if (s && c.line_in_use(i) && b.holds(s->X1, s->Y1) && b.holds(s->X2, s->Y2))
            Select_Lines(w, i);
    }
    for (int i = 1; i <= c.nd_top(); ++i) {
        const ShapeCtl* d = c.nd.find(i);
        if (d && c.nd_in_use(i) && d->BorderColor != colors::kRed &&
            b.holds(d->Left + d->Width / 2, d->Top + d->Height / 2))
            Select_Junction(w, i);
    }
    w.ui.button(kTbDelete).Enabled = true;
}

} // namespace

void Frame_Press(const EditorEnv& w, int Shift, float X, float Y, bool free_surface) {
    MarkFrame& f = w.ed.frame;
    f.on = free_surface && w.running == 0 && w.ed.drawing == 0 && w.ed.placing_k == 0;
    f.add = Shift == kCtrlKey;
    f.x0 = X;
    f.y0 = Y;
    f.look.Visible = false;
}

void Frame_Follow(const EditorEnv& w, int Button, float X, float Y) {
    MarkFrame& f = w.ed.frame;
    if (!f.on || Button != kMouseLeft) return;
    // Taking the smaller corner and absolute sizes lets the drag run in any direction: a press at
    // (5, 5) followed to (2, 7) gives left 2, top 5, width 3, height 2.
    f.look.Left = std::min(f.x0, X);
    f.look.Top = std::min(f.y0, Y);
    f.look.Width = std::fabs(X - f.x0);
    f.look.Height = std::fabs(Y - f.y0);
    // One side above the limit is enough, so a flat frame along a wire works too. A pointer that
    // returns to the press hides the frame again.
    f.look.Visible = f.look.Width > kFrameMin || f.look.Height > kFrameMin;
}

void Frame_Release(const EditorEnv& w, float X, float Y) {
    MarkFrame& f = w.ed.frame;
    if (!f.on) return;
    f.on = false;
    Frame_Follow(w, kMouseLeft, X, Y);
    // Visible doubles as the record of a real drag, so it has to be read before it is cleared.
    const bool dragged = f.look.Visible;
    f.look.Visible = false;
    if (!dragged || w.running != 0) return;
    if (!f.add) Deselect(w);
    mark_inside(
        w, Box{f.look.Left, f.look.Top, f.look.Left + f.look.Width, f.look.Top + f.look.Height});
}

void Select_All(const EditorEnv& w) {
    if (w.running != 0 || w.ed.drawing != 0 || w.ed.placing_k != 0 || w.ed.buttons_held != 0)
        return;
    const float big = 1e6f;
    mark_inside(w, Box{-big, -big, big, big});
}

} // namespace veltro
