/*
 * Measures parts of the drawing in grid units and turns the result into scroll and zoom values.
 * Both bounds functions grow one rectangle through Include, sharing a flag that tells whether
 * anything has been added yet. Scroll_To_Show works on one axis at a time, while Fit_Zoom takes a
 * whole rectangle and the view's size in pixels.
 */
#include "app/view_zoom.h"

#include <algorithm>
#include <cmath>

#include "model/circuit.h"
#include "motor/motor_state.h"

namespace veltro {

namespace {

// The first rectangle replaces r instead of joining it; otherwise the zeros r starts with would
// pull the origin into the result.
void Include(UnitRect& r, bool& any, float left, float top, float right, float bottom) {
    if (!any) {
        r = {left, top, right, bottom};
        any = true;
        return;
    }
    r.left = std::min(r.left, left);
    r.top = std::min(r.top, top);
    r.right = std::max(r.right, right);
    r.bottom = std::max(r.bottom, bottom);
}

// A line may run in either direction, so its ends are sorted into left, top, right and bottom
// first. A hidden line adds nothing.
void Include_Line(UnitRect& r, bool& any, const LineCtl& l) {
    if (l.Visible)
        Include(r, any, std::min(l.X1, l.X2), std::min(l.Y1, l.Y2), std::max(l.X1, l.X2),
                std::max(l.Y1, l.Y2));
}

} // namespace

std::optional<UnitRect> Outline_Bounds(const Circuit& c) {
    UnitRect r;
    bool any = false;
    for (int i : c.outline.components)
        if (const ImageCtl* img = c.k.find(i); img && img->Visible)
            Include(r, any, img->Left, img->Top, img->Left + img->Width, img->Top + img->Height);
    for (int s : c.outline.segments)
        if (const LineCtl* seg = c.l.find(s)) Include_Line(r, any, *seg);
    if (!any) return std::nullopt;
    return r;
}

int Scroll_To_Show(int value, int max, float low, float high, float visible) {
    if (low >= static_cast<float>(value) && high <= static_cast<float>(value) + visible)
        return value;
    // With visible 20, a span from 30 to 34 fits and gives floor((64 - 20) / 2) = 22, while a span
    // from 30 to 60 does not fit and gives 29.
    int to = static_cast<int>(std::floor(low)) - 1;
    // What is too long to show whole shows from its start; what fits is
    // centred when that keeps it in view.
    if (high - low < visible) to = static_cast<int>(std::floor((low + high - visible) / 2));
    // A negative max counts as 0, because clamp needs an upper bound that is not below the lower
    // one.
    return std::clamp(to, 0, std::max(0, max));
}

UnitRect Drawing_Bounds(const Circuit& c, const MotorPanel& panel) {
    UnitRect r;
    bool any = false;
    // Rails are counted from 0, the tables below from 1: their entry 0 is no part of the drawing.
    for (int i = 0; i <= c.r.highest(); ++i)
        if (const LineCtl* rail = c.r.find(i)) Include_Line(r, any, *rail);
    for (int i = 1; i <= c.l.highest(); ++i)
        if (const LineCtl* seg = c.l.find(i)) Include_Line(r, any, *seg);
    for (int i = 1; i <= c.k.highest(); ++i)
        if (const ImageCtl* img = c.k.find(i); img && img->Visible)
            Include(r, any, img->Left, img->Top, img->Left + img->Width, img->Top + img->Height);
    for (const auto* labels : {&c.Label1, &c.label2})
        for (int i = 1; i <= labels->highest(); ++i)
            if (const LabelCtl* l = labels->find(i); l && l->Visible && !l->Caption.empty())
                Include(r, any, l->Left, l->Top, l->Left + l->Width, l->Top + l->Height);
    if (panel.Visible)
        Include(r, any, panel.Left, panel.Top, panel.Left + panel.Width, panel.Top + panel.Height);
    // With nothing visible this is the zero rectangle at the origin, where Outline_Bounds would
    // give nullopt.
    return r;
}

double Fit_Zoom(const UnitRect& r, double view_w, double view_h, double px_per_unit_at_1) {
    // The 2 is one unit of margin on each side, so a drawing 48 units wide needs room for 50.
    const double w = r.right - r.left + 2, h = r.bottom - r.top + 2;
    // The steps are tried from the last to the first, so the first fit is the largest only as long
    // as kZoomSteps is in rising order.
    for (std::size_t i = kZoomSteps.size(); i-- > 0;) {
        const double ppu = kZoomSteps[i] * px_per_unit_at_1;
        if (w * ppu <= view_w && h * ppu <= view_h) return kZoomSteps[i];
    }
    return kZoomSteps.front();
}

} // namespace veltro
