/*
 * Takes a snapshot of what hovering shows and compares two of them field by field.
 */
#include "editor/hover_look.h"

#include "editor/editor_state.h"

namespace veltro {

namespace {

bool same(const ShapeCtl& a, const ShapeCtl& b) {
    // Covers the fields hover code writes; a difference in another one, such as BorderWidth, goes
    // unnoticed.
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height &&
           a.FillColor == b.FillColor && a.BorderColor == b.BorderColor && a.Visible == b.Visible;
}

} // namespace

bool HoverLook::operator==(const HoverLook& o) const {
    return hot_nd == o.hot_nd && hot_k == o.hot_k && hot_line == o.hot_line &&
           same(hot_dot, o.hot_dot) && same(preview, o.preview);
}

HoverLook Hover_Look(const Circuit& c, const EditorState& ed) {
    HoverLook look;
    look.hot_nd = ed.hot_nd;
    look.hot_k = ed.hot_k;
    look.hot_line = ed.hot_line;
    // Slot 0 is the preview, not a junction. With none hot, hot_dot keeps its defaults.
    if (const ShapeCtl* dot = ed.hot_nd > 0 ? c.nd.find(ed.hot_nd) : nullptr) look.hot_dot = *dot;
    if (const ShapeCtl* preview = c.nd.find(0)) look.preview = *preview;
    return look;
}

} // namespace veltro
